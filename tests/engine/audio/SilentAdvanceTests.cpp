// A null device that does not mix must move every voice exactly as one that mixes: the headless runs'
// traces depend on the clock, not on the samples.
#include "engine/audio/AudioClip.h"
#include "tests/engine/audio/Mp3Fixture.h"
#include "tests/engine/audio/TestClips.h"

#include <gtest/gtest.h>
#include <string>

namespace engine
{
namespace
{
struct SilentCase
{
    std::string name;
    int clipRate;
    int outRate;
    int clipFrames;
    bool loop;
    std::int64_t step; // frames the device advances at a time
    int seekAtStep;    // a SetTimeSamples half-way through the clip at this step; -1 for none
    bool oneShots;     // an effect started at every tenth step, ending within a buffer
};

class SilentAdvance : public ::testing::TestWithParam<SilentCase>
{
};

// The mixing device and the silent one, stepped side by side; the positions and the states must agree
// after every step, and the silent one must play on from the right frame once it mixes again.
TEST_P(SilentAdvance, MovesEveryVoiceAsMixingDoes)
{
    const SilentCase& c = GetParam();
    const auto clip = test::RampClip(c.clipFrames, c.clipRate, 2);
    const auto effect = test::ConstantClip(777, 0.1f, c.clipRate);
    test::TestPlayer mixed(clip, c.outRate, 2, 512);
    test::TestPlayer silent(clip, c.outRate, 2, 512);
    silent.device.SetMixing(false);
    for (test::TestPlayer* player : {&mixed, &silent})
    {
        player->voice.SetLoop(c.loop);
        player->voice.Play();
    }
    const int steps = int(3 * std::int64_t(c.clipFrames) * c.outRate / c.clipRate / c.step) + 2;
    for (int i = 0; i < steps; ++i)
    {
        for (test::TestPlayer* player : {&mixed, &silent})
        {
            if (i == c.seekAtStep) player->voice.SetTimeSamples(c.clipFrames / 2);
            if (c.oneShots && i % 10 == 0) player->mixer.PlayOneShot(effect);
            player->device.AdvanceFrames(c.step);
        }
        ASSERT_EQ(silent.voice.TimeSamples(), mixed.voice.TimeSamples()) << "step " << i;
        ASSERT_EQ(silent.voice.Time(), mixed.voice.Time()) << "step " << i;
        ASSERT_EQ(silent.voice.IsPlaying(), mixed.voice.IsPlaying()) << "step " << i;
        ASSERT_EQ(silent.mixer.OneShotCount(), mixed.mixer.OneShotCount()) << "step " << i;
        ASSERT_EQ(silent.device.FramesConsumed(), mixed.device.FramesConsumed());
    }

    // Mixing again from wherever the silent device left the voice: the same samples as the other.
    for (test::TestPlayer* player : {&mixed, &silent})
    {
        if (!player->voice.IsPlaying()) player->voice.Play();
        player->voice.SetTimeSamples(c.clipFrames / 3);
    }
    silent.device.AdvanceFrames(c.step);
    mixed.device.AdvanceFrames(c.step);
    silent.device.SetMixing(true);
    silent.device.AdvanceFrames(512);
    mixed.device.AdvanceFrames(512);
    EXPECT_EQ(silent.device.LastBuffer(), mixed.device.LastBuffer());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SilentAdvance,
    ::testing::Values(SilentCase{"SameRateToTheEnd", 48000, 48000, 20000, false, 512, -1, false},
                      SilentCase{"ResampledToTheEnd", 44100, 48000, 20011, false, 800, -1, false},
                      SilentCase{"DownsampledInOddSteps", 48000, 22050, 20011, false, 733, -1, false},
                      SilentCase{"LoopingResampled", 44100, 48000, 5003, true, 1234, -1, false},
                      SilentCase{"LoopingShorterThanAStep", 48000, 48000, 300, true, 2000, -1, false},
                      SilentCase{"SeekHalfWay", 44100, 48000, 30000, false, 800, 7, false},
                      SilentCase{"WithEffects", 44100, 48000, 30000, false, 800, -1, true}),
    [](const auto& info) { return info.param.name; });

// A streaming MP3 clip: the clock moves by the scanned length without decoding a frame.
TEST(SilentAdvanceMp3, EndsAtTheSameFrameAsDecoding)
{
    const std::vector<std::uint8_t>& bytes = test::SineMp3(1.5, 44100, 2);
    if (bytes.empty()) GTEST_SKIP() << "lame is needed to make the MP3";
    const auto loaded = AudioClip::FromMp3Bytes(bytes, true);
    ASSERT_TRUE(loaded) << loaded.ErrorText();
    const std::shared_ptr<AudioClip> clip = *loaded;
    test::TestPlayer mixed(clip, 48000, 2, 512);
    test::TestPlayer silent(clip, 48000, 2, 512);
    silent.device.SetMixing(false);
    mixed.voice.Play();
    silent.voice.Play();
    int playedSteps = 0;
    for (; mixed.voice.IsPlaying() && playedSteps < 1000; ++playedSteps)
    {
        mixed.device.AdvanceFrames(800);
        silent.device.AdvanceFrames(800);
        ASSERT_EQ(silent.voice.TimeSamples(), mixed.voice.TimeSamples());
        ASSERT_EQ(silent.voice.IsPlaying(), mixed.voice.IsPlaying());
    }
    EXPECT_GT(playedSteps, 80); // it played the whole 1.5 s, not a damaged stub
}

} // namespace
} // namespace engine
