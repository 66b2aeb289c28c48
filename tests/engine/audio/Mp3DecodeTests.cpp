/*
 * Decodes MP3 data made by lame at test time, both as a streaming clip and as one decoded up
 * front, and checks that the two agree in length, samples and position. Render and TestPlayer push
 * a clip through a voice and a null device, so the tests judge what a listener would get and not
 * the decoder alone. The encoded sound is a known sine, which lets SineError measure any shift in
 * time. Tests that need the encoder skip themselves when its bytes are empty; the one for unusable
 * data runs regardless.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioVoice.h"
#include "engine/audio/NullAudioDevice.h"
#include "tests/engine/audio/Mp3Fixture.h"
#include "tests/engine/audio/TestClips.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace engine
{
namespace
{
using test::SineMp3;

// GTEST_SKIP returns from the function it stands in, so this belongs directly in a test body,
// before the bytes are used. In a helper it would leave only the helper.
#define REQUIRE_MP3(bytes)                                                                                             \
    if ((bytes).empty()) GTEST_SKIP() << "lame is not installed; scripts/deps.sh installs it"

// Plays `clip` from `seconds` on a fresh mixer and returns `frames` frames of the left channel.
std::vector<float> Render(const std::shared_ptr<AudioClip>& clip, double seconds, std::size_t frames)
{
    // The device runs at the clip's own rate, so no resampling blurs the samples. Its buffer is as
    // long as the whole render, so a single LastBuffer holds all the frames.
    test::TestPlayer player(clip, clip->SampleRate(), 2, int(frames));
    player.voice.SetTime(seconds);
    player.voice.Play();
    player.device.AdvanceFrames(std::int64_t(frames));
    std::vector<float> left;
    // The buffer interleaves two channels, so the left one is at the even places.
    for (std::size_t i = 0; i < frames; ++i) left.push_back(player.device.LastBuffer()[i * 2]);
    return left;
}

TEST(Mp3Decode, StreamingKeepsTheBytesAndDecodingKeepsPcmOfTheSameLength)
{
    const auto& bytes = SineMp3(1.0, 44100, 2);
    REQUIRE_MP3(bytes);
    const auto streamingClip = AudioClip::FromMp3Bytes(bytes, true);
    ASSERT_TRUE(streamingClip) << streamingClip.ErrorText();
    const auto decodedClip = AudioClip::FromMp3Bytes(bytes, false);
    ASSERT_TRUE(decodedClip) << decodedClip.ErrorText();
    const std::shared_ptr<AudioClip>& streaming = *streamingClip;
    const std::shared_ptr<AudioClip>& decoded = *decodedClip;
    for (const auto& clip : {streaming, decoded})
    {
        EXPECT_EQ(clip->SampleRate(), 44100);
        EXPECT_EQ(clip->Channels(), 2);
        // lame's header records its delay and padding, which the decoder trims: the length is exact.
        EXPECT_EQ(clip->LengthFrames(), 44100);
    }
    EXPECT_TRUE(streaming->IsStreaming());
    // A streaming clip holds the compressed data and nothing more.
    EXPECT_EQ(streaming->MemoryBytes(), bytes.size());
    EXPECT_FALSE(decoded->IsStreaming());
    // 44100 frames of two channels at two bytes a sample, 176400 bytes.
    EXPECT_EQ(decoded->MemoryBytes(), 44100u * 2 * 2);
}

// Root-mean-square difference between the decoded output and the sine shifted by `lag` frames.
double SineError(const std::vector<float>& left, int lag)
{
    double sum = 0.0;
    // Leaves out 100 frames at each end, which the divisor below matches with its 200. The input
    // must be longer than 200 frames: the subtraction is unsigned and would wrap round on fewer
    // than 100.
    for (std::size_t i = 100; i < left.size() - 100; ++i)
    {
        const double d = left[i] - test::SineSample(std::int64_t(i) + lag, 44100);
        sum += d * d;
    }
    return std::sqrt(sum / double(left.size() - 200));
}

TEST(Mp3Decode, TheDecodedSoundIsTheEncodedSineWithNoDelay)
{
    const auto& bytes = SineMp3(1.0, 44100, 2);
    REQUIRE_MP3(bytes);
    // No encoder delay left in: any lag would put every note late against the chart.
    const auto left = Render(AudioClip::FromMp3Bytes(bytes, true).Value(), 0.0, 4096);
    const double atZero = SineError(left, 0);
    EXPECT_LT(atZero, 0.03); // lame itself leaves about 0.018 (it lowers the level by 0.4 dB)
    // One period of 440 Hz is about 100 frames at this rate, so a shift of up to three frames is a
    // small part of it and must raise the error.
    for (int lag : {-3, -2, -1, 1, 2, 3}) EXPECT_GT(SineError(left, lag), atZero) << lag;
}

TEST(Mp3Decode, AStreamingSeekLandsOnTheSameSampleAsTheDecodedClip)
{
    const auto& bytes = SineMp3(1.0, 44100, 2);
    REQUIRE_MP3(bytes);
    // 0.0123 s is 542.43 frames, so both kinds of clip must also settle on the same whole frame.
    // The latest start, frame 39690, still leaves room for the 512 frames compared.
    for (double seconds : {0.5, 0.0123, 0.9})
    {
        const auto streamed = Render(AudioClip::FromMp3Bytes(bytes, true).Value(), seconds, 512);
        const auto decoded = Render(AudioClip::FromMp3Bytes(bytes, false).Value(), seconds, 512);
        for (std::size_t i = 0; i < streamed.size(); ++i)
            ASSERT_NEAR(streamed[i], decoded[i], 1e-4) << "at " << seconds << " s, frame " << i;
    }
}

TEST(Mp3Decode, AStreamingLoopGoesRoundAndTheClockFollowsTheDevice)
{
    const auto& bytes = SineMp3(0.25, 22050, 1);
    REQUIRE_MP3(bytes);
    const auto loaded = AudioClip::FromMp3Bytes(bytes, true);
    ASSERT_TRUE(loaded) << loaded.ErrorText();
    const std::shared_ptr<AudioClip> clip = *loaded;
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->SampleRate(), 22050);
    test::TestPlayer player(clip);
    player.voice.SetLoop(true);
    player.voice.Play();
    player.device.AdvanceFrames(48000 * 3 / 10); // 0.3 s of a 0.25 s clip
    EXPECT_TRUE(player.voice.IsPlaying());
    // One round has been completed, so the clock shows what is left after taking off the clip's
    // length, about 0.05 s. The tolerance is one device frame.
    EXPECT_NEAR(player.voice.Time(), 0.3 - clip->Length(), 1.0 / 48000);
}

TEST(Mp3Decode, DataThatIsNotMp3GivesAClearErrorAndNoClip)
{
    std::vector<std::uint8_t> noise(4000);
    // The fixed seed gives the same noise on each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (auto& b : noise) b = std::uint8_t(random());
    const std::string text = "<html>404 Not Found</html>";
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
        {"empty", {}},
        {"text", {text.begin(), text.end()}},
        {"noise", noise},
        {"zeros", std::vector<std::uint8_t>(4000, 0)},
    };
    for (const auto& [name, bytes] : cases)
    {
        // Both ways of loading must refuse the data up front; a streaming clip may not put the
        // error off until it is played.
        for (bool streaming : {true, false})
        {
            const auto clip = AudioClip::FromMp3Bytes(bytes, streaming);
            EXPECT_FALSE(clip) << name;
            EXPECT_EQ(clip.ErrorText().rfind("MP3: ", 0), 0u) << name << ": " << clip.ErrorText();
        }
    }
}

TEST(Mp3Decode, ATruncatedDownloadPlaysWhatItHolds)
{
    const auto& bytes = SineMp3(1.0, 44100, 2);
    REQUIRE_MP3(bytes);
    // The cut is made by byte count and pays no heed to where an MP3 frame ends.
    const std::vector<std::uint8_t> half(bytes.begin(), bytes.begin() + std::ptrdiff_t(bytes.size() / 2));
    const auto loaded = AudioClip::FromMp3Bytes(half, true);
    ASSERT_TRUE(loaded) << loaded.ErrorText();
    const std::shared_ptr<AudioClip> clip = *loaded;
    // Half the bytes should hold roughly half a second. The bounds are wide because bytes and time
    // do not match exactly.
    EXPECT_GT(clip->Length(), 0.3);
    EXPECT_LT(clip->Length(), 0.7);
    test::TestPlayer player(clip, 44100);
    player.voice.Play();
    // A full second, longer than the data lasts, so the voice has to reach the real end and stop
    // there instead of waiting for the lost half.
    player.device.AdvanceFrames(44100);
    EXPECT_FALSE(player.voice.IsPlaying());
}

} // namespace
} // namespace engine
