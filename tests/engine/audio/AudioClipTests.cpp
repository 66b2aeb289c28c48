/*
 * Checks how AudioClip's factories take or refuse their input, from raw PCM through FromPcm and
 * from paths through FromFile. A refusal shows as a result that tests false and whose ErrorText
 * carries the reason, so the refusal tests check both. The one test that loads real audio writes
 * its own file first.
 */
#include "engine/audio/AudioClip.h"
#include "tests/engine/storage/TempFolder.h"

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
    const std::vector<std::pair<const char*, PcmData>> cases = {
        {"no samples", {48000, 1, {}}},
        {"three channels", {48000, 3, {0, 0, 0}}},
        {"partial frame", {48000, 2, {0, 0, 0}}},
        {"no rate", {0, 1, {0}}},
    };
    for (const auto& [name, pcm] : cases)
    {
        const auto clip = AudioClip::FromPcm(pcm);
        EXPECT_FALSE(clip) << name;
        // rfind from position 0 can match only at the very start, so the text must begin with the
        // prefix and not merely contain it.
        EXPECT_EQ(clip.ErrorText().rfind("PCM: ", 0), 0u) << name << ": " << clip.ErrorText();
    }
}

TEST(AudioClip, FromFileTellsWavFromMp3ByContentAndNamesTheClip)
{
    // The process id keeps test runs side by side off each other's file. The extension contradicts
    // the WAV bytes written to it, so a loader that trusted the name would fail here.
    const auto path = std::filesystem::temp_directory_path() / ("spindle-clip-" + std::to_string(getpid()) + ".mp3");
    const auto wav = WavFile::Encode({22050, 1, std::vector<std::int16_t>(2205, 100)});
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(wav.data()), std::streamsize(wav.size()));
    const auto loaded = AudioClip::FromFile(path, true);
    // Removed before the assertion, which returns from the test when it fails and would leave the
    // file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(loaded) << loaded.ErrorText();
    const std::shared_ptr<AudioClip> clip = *loaded;
    // Streaming was asked for, yet a WAV comes back as a clip that does not stream.
    EXPECT_FALSE(clip->IsStreaming());
    // 2205 frames at 22050 Hz last 0.1 s.
    EXPECT_DOUBLE_EQ(clip->Length(), 0.1);
    EXPECT_EQ(clip->Name(), path.stem().string());
}

TEST(AudioClip, AMissingFileSaysWhichFile)
{
    const auto clip = AudioClip::FromFile("/nonexistent/song_1.mp3", true);
    EXPECT_FALSE(clip);
    EXPECT_NE(clip.ErrorText().find("/nonexistent/song_1.mp3"), std::string::npos);
}

TEST(AudioClip, OnlyARegularFileIsRead)
{
    // A folder where the song's audio should be once ended the program: its stream's end lies far beyond any
    // size, and the bytes it asked for could not be had.
    const TempFolder temp;
    const std::string folder = temp / "song_1.mp3";
    std::filesystem::create_directories(folder);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {folder, " is a folder, not a file"},
        {"/dev/null", " is not a regular file"},
    };
    for (const auto& [path, why] : cases)
    {
        for (bool streaming : {true, false})
        {
            const auto clip = AudioClip::FromFile(path, streaming);
            EXPECT_FALSE(clip) << path;
            EXPECT_EQ(clip.ErrorText(), path + why);
        }
    }
}

} // namespace
} // namespace engine
