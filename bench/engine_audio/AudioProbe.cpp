// Prints the SDL output's buffer and latency on this machine, and the resident memory while a
// four-minute MP3 plays through the mixer (streaming, then decoded once for comparison).
#include "bench/engine_audio/BenchSong.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioVoice.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/backends/sdl2/audio/SdlAudioDevice.h"
#include "engine/cli/ArgParser.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

namespace
{
// Returns the number after the first line that starts with `field`, colon included: std::stol
// skips the padding and stops at the unit, so "VmRSS:   1234 kB" gives 1234. A file that cannot be
// read or a field that is absent gives -1.
long StatusKb(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::string(field).size()));
    return -1;
}

long RssKb()
{
    return StatusKb("VmRSS:");
}

void ProbeDevice()
{
    // Declared before the device so that it is destroyed after it, since the device is opened on
    // this mixer.
    engine::AudioMixer mixer;
    const auto opened = engine::SdlAudioDevice::Open(mixer);
    if (!opened)
    {
        // A machine without a usable output gets a message only; main still goes on to the
        // playback runs, which use the null device.
        std::printf("SDL output: %s\n", opened.ErrorText().c_str());
        return;
    }
    const engine::SdlAudioDevice* device = opened->get();
    std::printf("SDL output: driver %s, %d Hz, %d channels, %d frames per buffer, latency %.1f ms\n",
                device->DriverName().c_str(), device->SampleRate(), device->Channels(), device->BufferFrames(),
                device->Latency() * 1000.0);
}

void ProbePlayback(const std::vector<std::uint8_t>& song, bool streaming)
{
    // Taken while the caller already holds the MP3 bytes, so `peak - before` leaves out that
    // buffer and counts what the clip and its playback add.
    const long before = RssKb();
    const auto start = std::chrono::steady_clock::now();
    auto made = engine::AudioClip::FromMp3Bytes(song, streaming);
    if (!made)
    {
        std::printf("%s\n", made.ErrorText().c_str());
        return;
    }
    const std::shared_ptr<engine::AudioClip> clip = std::move(made).Value();
    const double loadSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const long loaded = RssKb();
    engine::AudioMixer mixer;
    engine::NullAudioDevice device(mixer, 48000, 2, 512);
    engine::AudioVoice voice(mixer);
    voice.SetClip(clip);
    voice.Play();
    long peak = loaded;
    const auto playStart = std::chrono::steady_clock::now();
    // The voice does not loop, so the end of the song ends the run. Nothing sleeps here: each pass
    // advances the device by 1/60 s of audio, 800 frames at 48 kHz, as fast as the mixer can go.
    for (int frame = 0; voice.IsPlaying(); ++frame)
    {
        device.Advance(1.0 / 60.0);
        // Memory is read once per 60 passes, about one second of audio, which keeps parsing the
        // status file from weighing on the measured speed.
        if (frame % 60 == 0) peak = std::max(peak, RssKb());
    }
    // The song's length divided by this time is the speed: 240 s of audio played in 2 s prints as
    // 120x.
    const double playSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - playStart).count();
    std::printf("%s: %.0f s song, clip holds %.1f MB, load %.0f ms; resident %.1f MB before, %.1f MB loaded, "
                "%.1f MB peak while playing (audio part %.1f MB); played %.0fx real time\n",
                streaming ? "streaming" : "decoded once", clip->Length(), double(clip->MemoryBytes()) / 1e6,
                loadSeconds * 1000.0, double(before) / 1024.0, double(loaded) / 1024.0, double(peak) / 1024.0,
                double(peak - before) / 1024.0, clip->Length() / playSeconds);
}
} // namespace

int main(int argc, char** argv)
{
    const engine::cli::ArgParser parser("engine_audio_probe",
                                        "Usage: engine_audio_probe\n"
                                        "The SDL audio device's buffer and latency on this machine, and resident "
                                        "memory while a four-minute MP3 plays (made with sox and lame).\n");
    // An exit code from the parser ends the program here; without one the probe goes on.
    if (const auto exitCode = parser.Run(argc, argv)) return *exitCode;
    ProbeDevice();
    std::printf("making a four-minute song with sox and lame...\n");
    const long empty = RssKb();
    const auto song = bench::MakeSongMp3(240);
    if (song.empty()) return 1;
    std::printf("resident %.1f MB at start, %.1f MB with the %.1f MB MP3 file in memory\n", double(empty) / 1024.0,
                double(RssKb()) / 1024.0, double(song.size()) / 1e6);
    // Streaming goes first, so memory the allocator may keep after the full decode cannot raise
    // this run's starting figure.
    ProbePlayback(song, true);
    ProbePlayback(song, false);
    return 0;
}
