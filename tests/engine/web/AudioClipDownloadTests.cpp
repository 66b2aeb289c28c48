/*
 * Turns finished web requests into audio clips, with file URLs into a temporary folder standing in
 * for a server. Frames are driven until a request is done, and GetAudioClip then yields a clip or
 * an empty result with an error text.
 */
#include "engine/web/AudioClipDownload.h"
#include "engine/web/WebRequest.h"
#include "tests/engine/audio/Mp3Fixture.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/engine/web/DriveFrames.h"

#include <fstream>
#include <gtest/gtest.h>

using engine::AudioClipDownload;
using engine::WebRequest;
using webtest::FinishRequest;

namespace
{
std::string WriteFile(const TempFolder& folder, const std::string& name, const std::vector<std::uint8_t>& bytes)
{
    const std::string path = folder / name;
    // The unnamed stream closes at the end of this statement, so the bytes are on file before the
    // path is handed out.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}
} // namespace

TEST(AudioClipDownload, AFetchedMp3BecomesAClipStreamingOrDecoded)
{
    const auto& mp3 = engine::test::SineMp3(1.0, 44100, 2);
    if (mp3.empty()) GTEST_SKIP() << "lame is not installed; scripts/deps.sh installs it";
    TempFolder folder;
    // The space in the name makes the URL conversion part of the test.
    auto request = WebRequest::Get(WebRequest::FileUrl(WriteFile(folder, "song 1.mp3", mp3)));
    ASSERT_TRUE(FinishRequest(request));
    // Both passes use the same request, so making a clip must not use up its data.
    for (bool streaming : {true, false})
    {
        std::string error;
        auto clip = AudioClipDownload::GetAudioClip(*request, streaming, &error);
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(clip->IsStreaming(), streaming);
        EXPECT_EQ(clip->SampleRate(), 44100);
        EXPECT_NEAR(clip->Length(), 1.0, 0.1);
    }
}

TEST(AudioClipDownload, NoClipFromAFailedUnfinishedOrNonAudioRequest)
{
    TempFolder folder;
    auto text = WebRequest::Get(WebRequest::FileUrl(WriteFile(folder, "notes.txt", {'h', 'e', 'l', 'l', 'o'})));
    auto missing = WebRequest::Get(WebRequest::FileUrl(folder / "missing.mp3"));
    std::string error;
    // No frame has run yet, so this check has to come before FinishRequest.
    EXPECT_FALSE(AudioClipDownload::GetAudioClip(*text, false, &error));
    EXPECT_NE(error.find("has not finished"), std::string::npos) << error;
    ASSERT_TRUE(FinishRequest(text));
    // Done does not mean successful: a request for a missing file must finish too.
    ASSERT_TRUE(FinishRequest(missing));
    EXPECT_FALSE(AudioClipDownload::GetAudioClip(*text, false, &error));
    EXPECT_NE(error.find("notes.txt"), std::string::npos) << error;
    EXPECT_FALSE(AudioClipDownload::GetAudioClip(*missing, true, &error));
    EXPECT_NE(error.find("missing.mp3"), std::string::npos) << error;
}
