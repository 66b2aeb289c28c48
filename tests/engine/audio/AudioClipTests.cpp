/*
 * Checks that clips are built from PCM in memory or from a file, and that a refused input gives no
 * clip but an error text.
 */
#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace engine
{
namespace
{

TEST(AudioClip, PcmOfAnUnsupportedShapeIsRefused)
{
    // The fields are rate, channels and samples. Three samples on two channels make one and a half
    // frames, which is the partial case.
    const std::vector<std::pair<const char*, PcmData>> cases = {
        {"no samples", {48000, 1, {}}},
        {"three channels", {48000, 3, {0, 0, 0}}},
        {"partial frame", {48000, 2, {0, 0, 0}}},
        {"no rate", {0, 1, {0}}},
    };
    for (const auto& [name, pcm] : cases)
    {
        std::string error;
        EXPECT_FALSE(AudioClip::FromPcm(pcm, &error)) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
}

TEST(AudioClip, FromFileTellsWavFromMp3ByContentAndNamesTheClip)
{
    // The name claims MP3 while the bytes are WAV, so the content alone can decide. The process id
    // keeps parallel runs apart.
    const auto path = std::filesystem::temp_directory_path() / ("spindle-clip-" + std::to_string(getpid()) + ".mp3");
    const auto wav = WavFile::Encode({22050, 1, std::vector<std::int16_t>(2205, 100)});
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(wav.data()), std::streamsize(wav.size()));
    std::string error;
    auto clip = AudioClip::FromFile(path, true, &error);
    // Removed before the assertions, so a failing one leaves no file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(clip) << error;
    EXPECT_FALSE(clip->IsStreaming());
    // 2205 frames at 22050 Hz last 0.1 s.
    EXPECT_DOUBLE_EQ(clip->Length(), 0.1);
    EXPECT_EQ(clip->Name(), path.stem().string());
}

TEST(AudioClip, AMissingFileSaysWhichFile)
{
    std::string error;
    EXPECT_FALSE(AudioClip::FromFile("/nonexistent/song_1.mp3", true, &error));
    EXPECT_NE(error.find("/nonexistent/song_1.mp3"), std::string::npos);
}

} // namespace
} // namespace engine
