/*
 * Makes MP3 test data by writing a computed sine to a WAV file, running the lame command on it and
 * reading the result back. SineMp3 does this once for each set of arguments and keeps the bytes,
 * and SineSample serves both as the encoder's input and as the reference for the tests.
 */
#include "tests/engine/audio/Mp3Fixture.h"

#include "engine/audio/WavFile.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <tuple>
#include <unistd.h>

namespace engine::test
{

float SineSample(std::int64_t frame, int sampleRate)
{
    return 0.5f * float(std::sin(2.0 * std::numbers::pi * 440.0 * double(frame) / sampleRate));
}

namespace
{
std::vector<std::uint8_t> Encode(double seconds, int sampleRate, int channels)
{
    PcmData pcm{sampleRate, channels, {}};
    // A fractional frame is cut off: 0.25 s at 22050 Hz gives 5512 frames.
    const auto frames = std::int64_t(seconds * sampleRate);
    for (std::int64_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            pcm.samples.push_back(std::int16_t(std::lround(SineSample(i, sampleRate) * 32767.0f)));
    // The process id keeps test processes running side by side out of each other's files.
    const auto dir = std::filesystem::temp_directory_path() / ("spindle-audio-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const auto wav = dir / "sine.wav";
    const auto mp3 = dir / "sine.mp3";
    const auto bytes = WavFile::Encode(pcm);
    std::ofstream(wav, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    const std::string command = "lame --quiet -b 128 '" + wav.string() + "' '" + mp3.string() + "'";
    std::vector<std::uint8_t> out;
    // A missing or failing encoder gives a non-zero status, and the result stays empty.
    if (std::system(command.c_str()) == 0)
    {
        std::ifstream file(mp3, std::ios::binary);
        out.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    std::filesystem::remove_all(dir);
    return out;
}
} // namespace

const std::vector<std::uint8_t>& SineMp3(double seconds, int sampleRate, int channels)
{
    static std::map<std::tuple<double, int, int>, std::vector<std::uint8_t>> cache;
    const auto key = std::make_tuple(seconds, sampleRate, channels);
    auto it = cache.find(key);
    // Empty results are stored as well, so a missing encoder is not tried again for the same
    // arguments. Map entries stay in place as others are added, so returned references remain
    // valid.
    if (it == cache.end()) it = cache.emplace(key, Encode(seconds, sampleRate, channels)).first;
    return it->second;
}

} // namespace engine::test
