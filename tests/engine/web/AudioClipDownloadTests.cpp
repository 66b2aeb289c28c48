/*
 * Checks how a web request is turned into an audio clip. Both tests write their input into a
 * temporary folder and ask for it through a file address, so no server is involved. Frames are
 * driven until the request is done, and GetAudioClip then yields either a clip or an error text.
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
    // The space in the name has to survive the trip: FileUrl writes it as %20 and the request must
    // still find the file.
    auto request = WebRequest::Get(WebRequest::FileUrl(WriteFile(folder, "song 1.mp3", mp3)));
    ASSERT_TRUE(FinishRequest(request));
    // Both passes read the same request, so making the first clip must leave its bytes usable for
    // the second.
    for (bool streaming : {true, false})
    {
        const auto clip = AudioClipDownload::GetAudioClip(*request, streaming);
        ASSERT_TRUE(clip) << clip.ErrorText();
        EXPECT_EQ((*clip)->IsStreaming(), streaming);
        EXPECT_EQ((*clip)->SampleRate(), 44100);
        // The tolerance is there because MP3 holds whole frames and encoders pad the ends; 0.1 s
        // is 4410 samples, a little under four frames of 1152.
        EXPECT_NEAR((*clip)->Length(), 1.0, 0.1);
    }
}

TEST(AudioClipDownload, NoClipFromAFailedUnfinishedOrNonAudioRequest)
{
    TempFolder folder;
    auto text = WebRequest::Get(WebRequest::FileUrl(WriteFile(folder, "notes.txt", {'h', 'e', 'l', 'l', 'o'})));
    auto missing = WebRequest::Get(WebRequest::FileUrl(folder / "missing.mp3"));
    // No frame has run since Get, and only the frame pump sets the done flag, so this request
    // counts as unfinished even if the file has already been read.
    const auto unfinished = AudioClipDownload::GetAudioClip(*text, false);
    EXPECT_FALSE(unfinished);
    EXPECT_NE(unfinished.ErrorText().find("has not finished"), std::string::npos) << unfinished.ErrorText();
    ASSERT_TRUE(FinishRequest(text));
    ASSERT_TRUE(FinishRequest(missing));
    const auto notAudio = AudioClipDownload::GetAudioClip(*text, false);
    EXPECT_FALSE(notAudio);
    EXPECT_NE(notAudio.ErrorText().find("notes.txt: MP3: "), std::string::npos) << notAudio.ErrorText();
    const auto failed = AudioClipDownload::GetAudioClip(*missing, true);
    EXPECT_FALSE(failed);
    EXPECT_NE(failed.ErrorText().find("missing.mp3"), std::string::npos) << failed.ErrorText();
}
