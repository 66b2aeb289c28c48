/*
 * Writes real audio files with libsndfile into a folder of the test's own and decodes them again.
 * The accepted formats must keep their length and tags, while damaged, missing, too short and too
 * long files must each be refused with a message that names the cause. Only a fragment of each
 * message is compared, so the rest of the wording may change.
 */
#include "audiochart/AudioDecoder.h"
#include "tests/audiochart/SongFixture.h"
#include "tests/engine/storage/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sndfile.h>

namespace
{

namespace fs = std::filesystem;
using audiochart::DecodeAudioFile;

class AudioDecoderTest : public ::testing::Test
{
protected:
    void SetUp() override { fs::create_directories(m_dir); }

    // Keeps the first half of the bytes, header included, so the file still looks like audio but
    // ends early: 1000 bytes become the first 500.
    void CutInHalf(const char* from, const char* to) const
    {
        std::ifstream in(m_dir / from, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::ofstream(m_dir / to, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    }

    // A folder of its own: the test's name alone is shared by the runs of other checkouts at the same time.
    TempFolder m_folder;
    // Initialised from m_folder, so it has to stay declared after it; members are built in
    // declaration order.
    fs::path m_dir = m_folder.Path();
};

struct FormatCase
{
    const char* file;
    int format;
};

TEST_F(AudioDecoderTest, EveryImportFormatDecodesWithItsTags)
{
    const auto song = audiochart_test::MakeFixtureSong(8.0, 44100);
    const FormatCase cases[] = {
        {"a.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16},
        {"a.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16},
        {"a.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS},
        {"a.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III},
    };
    for (const FormatCase& c : cases)
    {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(audiochart_test::WriteAudio(m_dir / c.file, song.samples, 44100, c.format, "Tide\nSong", "Ana"));
        const auto audio = DecodeAudioFile((m_dir / c.file).string());
        ASSERT_TRUE(audio) << audio.ErrorText();
        EXPECT_EQ(audio->sampleRate, 44100);
        // The tolerance is needed because lossy formats may pad the sound to whole frames.
        EXPECT_NEAR(audio->Seconds(), 8.0, 0.1);
        EXPECT_EQ(audio->title, "Tide Song"); // control characters never reach the song list
        EXPECT_EQ(audio->artist, "Ana");
    }
    // Opus runs at 48 kHz whatever it was given.
    ASSERT_TRUE(audiochart_test::WriteAudio(m_dir / "a.opus", audiochart_test::MakeFixtureSong(8.0, 48000).samples,
                                            48000, SF_FORMAT_OGG | SF_FORMAT_OPUS));
    // No tags were written for this one, and only the length is checked.
    const auto opus = DecodeAudioFile((m_dir / "a.opus").string());
    ASSERT_TRUE(opus) << opus.ErrorText();
    EXPECT_NEAR(opus->Seconds(), 8.0, 0.1);
}

TEST_F(AudioDecoderTest, BadFilesAreRefusedWithAReason)
{
    // Half of these 20 seconds is still longer than the 8-second files accepted above, so the cut
    // files must be refused for being cut and not for being short.
    const auto song = audiochart_test::MakeFixtureSong(20.0);
    ASSERT_TRUE(
        audiochart_test::WriteAudio(m_dir / "whole.wav", song.samples, 22050, SF_FORMAT_WAV | SF_FORMAT_PCM_16));
    // A WAV whose data chunk says more than the file holds.
    CutInHalf("whole.wav", "cut.wav");
    ASSERT_TRUE(audiochart_test::WriteAudio(m_dir / "whole.mp3", song.samples, 22050,
                                            SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III));
    CutInHalf("whole.mp3", "cut.mp3");
    std::ofstream(m_dir / "notes.txt") << "these are not sounds\n";
    // 22050 samples at 22050 Hz make exactly one second: a valid file whose only fault is its
    // length.
    ASSERT_TRUE(audiochart_test::WriteAudio(m_dir / "short.wav", std::vector<float>(22050, 0.1f), 22050,
                                            SF_FORMAT_WAV | SF_FORMAT_PCM_16));
    const struct
    {
        const char* file;
        // A fragment to look for in the error text. A missing file is expected to give the same
        // reason as a text file.
        const char* reason;
    } cases[] = {
        {"notes.txt", "not an audio file"}, {"missing.mp3", "not an audio file"}, {"cut.wav", "cut short"},
        {"cut.mp3", "cut short"},           {"short.wav", "too short"},
    };
    for (const auto& c : cases)
    {
        const auto audio = DecodeAudioFile((m_dir / c.file).string());
        ASSERT_FALSE(audio) << c.file;
        EXPECT_NE(audio.ErrorText().find(c.reason), std::string::npos) << c.file << ": " << audio.ErrorText();
    }
}

TEST_F(AudioDecoderTest, AnHourLongFileIsRefusedBeforeItIsDecodedAndSaysTheLimit)
{
    // An hour of silence as 8-bit mono at 8 kHz: 29 MB, written as a header claim plus sparse data.
    SF_INFO info{};
    // One byte per sample at 8000 samples a second gives 28.8 million bytes for 3600 seconds,
    // which keeps an hour-long file small.
    info.samplerate = 8000;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_U8;
    SNDFILE* file = sf_open((m_dir / "hour.wav").c_str(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr);
    const std::vector<short> second(8000, 0);
    // One second of silence is written 3600 times, so the whole hour is never held in memory.
    for (int i = 0; i < 3600; ++i) sf_writef_short(file, second.data(), 8000);
    // Closing completes the header with the final length, so it has to come before the decoder
    // opens the file.
    sf_close(file);
    const auto audio = DecodeAudioFile((m_dir / "hour.wav").string());
    ASSERT_FALSE(audio);
    EXPECT_NE(audio.ErrorText().find("the limit is 30 minutes"), std::string::npos) << audio.ErrorText();
}

} // namespace
