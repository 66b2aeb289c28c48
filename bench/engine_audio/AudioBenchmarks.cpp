// The mixer's cost per second of audio, and MP3 decoding speed as a multiple of real time.
#include "bench/engine_audio/BenchSong.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioVoice.h"
#include "engine/audio/Mp3Decoder.h"

#include <benchmark/benchmark.h>
#include <list>

namespace
{
constexpr int DEVICE_RATE = 48000;
constexpr int BUFFER_FRAMES = 512;

std::shared_ptr<engine::AudioClip> NoiseClip(int sampleRate, int seconds)
{
    engine::PcmData pcm{sampleRate, 2, {}};
    std::uint32_t state = 1;
    for (int i = 0; i < sampleRate * seconds * 2; ++i)
    {
        state = state * 1664525u + 1013904223u;
        pcm.samples.push_back(std::int16_t(state >> 20));
    }
    return engine::AudioClip::FromPcm(std::move(pcm)).Value();
}

const std::vector<std::uint8_t>& Song()
{
    static const auto bytes = bench::MakeSongMp3(20);
    return bytes;
}

// Mixes one second of device audio, buffer by buffer, with range(0) voices looping `clip`.
void MixOneSecond(benchmark::State& state, const std::shared_ptr<engine::AudioClip>& clip)
{
    engine::AudioMixer mixer(DEVICE_RATE, 2);
    std::list<engine::AudioVoice> voices;
    for (int i = 0; i < state.range(0); ++i)
    {
        auto& voice = voices.emplace_back(mixer);
        voice.SetClip(clip);
        voice.SetLoop(true);
        voice.SetVolume(0.2f);
        voice.Play();
    }
    std::vector<float> buffer(BUFFER_FRAMES * 2);
    for (auto _ : state)
    {
        for (int frames = 0; frames < DEVICE_RATE; frames += BUFFER_FRAMES) mixer.Mix(buffer.data(), BUFFER_FRAMES);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.counters["x_realtime"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_MixPcm48k(benchmark::State& state)
{
    static const auto clip = NoiseClip(48000, 5);
    MixOneSecond(state, clip);
}
BENCHMARK(BM_MixPcm48k)->Arg(1)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

void BM_MixPcm44kResampled(benchmark::State& state)
{
    static const auto clip = NoiseClip(44100, 5);
    MixOneSecond(state, clip);
}
BENCHMARK(BM_MixPcm44kResampled)->Arg(1)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

// A streaming song mixed to the device: decoding, resampling 44.1 to 48 kHz and mixing together.
void BM_MixStreamingMp3(benchmark::State& state)
{
    if (Song().empty()) return state.SkipWithError("no song (sox, lame)");
    static const auto clip = engine::AudioClip::FromMp3Bytes(Song(), true).ValueOr(nullptr);
    if (!clip) return state.SkipWithError("the song does not decode");
    MixOneSecond(state, clip);
}
BENCHMARK(BM_MixStreamingMp3)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

// The decoder alone: the whole 20 s song, read in device-sized pieces.
void BM_Mp3StreamDecode(benchmark::State& state)
{
    if (Song().empty()) return state.SkipWithError("no song (sox, lame)");
    auto opened = engine::Mp3Decoder::Open(Song(), false);
    if (!opened) return state.SkipWithError(opened.ErrorText().c_str());
    const std::unique_ptr<engine::Mp3Decoder> decoder = std::move(opened).Value();
    std::vector<float> buffer(BUFFER_FRAMES * 2);
    std::int64_t frames = 0;
    for (auto _ : state)
    {
        decoder->Seek(0);
        while (const std::size_t read = decoder->Read(buffer.data(), BUFFER_FRAMES)) frames += std::int64_t(read);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.counters["x_realtime"] = benchmark::Counter(double(frames) / 44100.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Mp3StreamDecode)->Unit(benchmark::kMillisecond);

// Making a clip: the streaming one only scans for the length, the other decodes it all.
void BM_Mp3ClipLoad(benchmark::State& state)
{
    if (Song().empty()) return state.SkipWithError("no song (sox, lame)");
    for (auto _ : state)
    {
        auto clip = engine::AudioClip::FromMp3Bytes(Song(), state.range(0) != 0);
        if (!clip)
        {
            state.SkipWithError(clip.ErrorText().c_str());
            break;
        }
        benchmark::DoNotOptimize(clip->get());
    }
    state.SetLabel(state.range(0) ? "streaming (20 s song)" : "decoded once (20 s song)");
}
BENCHMARK(BM_Mp3ClipLoad)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Opening a voice's decoder on a streaming clip, as SetClip does on the main thread.
void BM_StreamingSetClip(benchmark::State& state)
{
    if (Song().empty()) return state.SkipWithError("no song (sox, lame)");
    static const auto clip = engine::AudioClip::FromMp3Bytes(Song(), true).ValueOr(nullptr);
    if (!clip) return state.SkipWithError("the song does not decode");
    engine::AudioMixer mixer;
    engine::AudioVoice voice(mixer);
    for (auto _ : state) voice.SetClip(clip);
}
BENCHMARK(BM_StreamingSetClip)->Unit(benchmark::kMicrosecond);

} // namespace
