/*
 * Plays clips of known samples through an AudioMixer and compares the device's last buffer, the
 * voices' clocks and the one-shot count with values worked out by hand. No sound hardware or real
 * time is involved: a test sets up voices, calls AdvanceFrames on a NullAudioDevice to pull that
 * many frames through the mixer, then looks at the result. Constant clips make gains readable as
 * plain products and sums, while ramp clips let RampFrame turn a sample back into the clip frame
 * it came from. Tests that need another rate or channel count build their own device instead of
 * using the fixture.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioVoice.h"
#include "engine/audio/NullAudioDevice.h"
#include "tests/engine/audio/TestClips.h"

#include <cmath>
#include <gtest/gtest.h>

namespace engine
{
namespace
{
using test::ConstantClip;
using test::RampClip;
using test::RampFrame;

constexpr int RATE = 48000;

struct MixerFixture : ::testing::Test
{
    // Declared first because the device and the voice are both built on it; members are destroyed
    // in reverse order, so it also outlives them.
    AudioMixer mixer;
    NullAudioDevice device{mixer, RATE, 2, 256};
    AudioVoice voice{mixer};

    // The left channel of the last frame of the last device buffer.
    float LastLeft() const { return device.LastBuffer()[(device.LastBufferFrames() - 1) * 2]; }
    // After an advance of no more than one buffer (256 frames) this is the first frame that
    // advance produced, which shows where a voice started or resumed.
    float FirstLeft() const { return device.LastBuffer()[0]; }
};

TEST_F(MixerFixture, GainIsVoiceVolumeTimesMasterVolumeOnEveryChannel)
{
    voice.SetClip(ConstantClip(RATE, 0.5f));
    voice.SetVolume(0.5f);
    mixer.SetMasterVolume(0.5f);
    voice.Play();
    device.AdvanceFrames(100);
    // Clip 0.5 times voice 0.5 times master 0.5 gives 0.125, the same on left and right.
    EXPECT_FLOAT_EQ(device.LastBuffer()[0], 0.125f);
    EXPECT_FLOAT_EQ(device.LastBuffer()[1], 0.125f);
}

TEST_F(MixerFixture, VolumeOutsideTheRangeIsClamped)
{
    voice.SetVolume(3.0f);
    EXPECT_EQ(voice.Volume(), 1.0f);
    voice.SetVolume(-1.0f);
    EXPECT_EQ(voice.Volume(), 0.0f);
}

TEST_F(MixerFixture, VoicesAddUpAndALoudMixIsLimitedBelowFullScale)
{
    AudioVoice other(mixer);
    voice.SetClip(ConstantClip(RATE, 0.25f));
    other.SetClip(ConstantClip(RATE, 0.5f));
    voice.Play();
    other.Play();
    device.AdvanceFrames(10);
    EXPECT_FLOAT_EQ(FirstLeft(), 0.75f);
    AudioVoice third(mixer);
    third.SetClip(ConstantClip(RATE, 0.5f));
    third.Play();
    device.AdvanceFrames(10);
    // The sum is now 0.25 + 0.5 + 0.5 = 1.25, over full scale. The first frame is checked as well
    // as the last, so the limiter may not let even the start of the loud passage through.
    EXPECT_FLOAT_EQ(FirstLeft(), AudioMixer::LIMIT);
    EXPECT_FLOAT_EQ(LastLeft(), AudioMixer::LIMIT);
    // Once the loud voice stops the limiter lets go, and the quiet mix comes back whole.
    third.Stop();
    // The release gets 0.75 s. The two quiet clips last one second and have used only 20 frames so
    // far, so they are still sounding at the end of it.
    device.AdvanceFrames(RATE * 3 / 4);
    EXPECT_FLOAT_EQ(LastLeft(), 0.75f);
}

TEST_F(MixerFixture, GroupVolumesScaleTheirOwnVoicesOnly)
{
    AudioVoice song(mixer);
    song.SetGroup(AudioGroup::Music);
    song.SetClip(ConstantClip(RATE, 0.4f));
    voice.SetClip(ConstantClip(RATE, 0.2f));
    song.Play();
    voice.Play();
    mixer.SetGroupVolume(AudioGroup::Music, 0.5f);
    device.AdvanceFrames(10);
    // Only the song is halved: 0.4 * 0.5 + 0.2 = 0.4.
    EXPECT_NEAR(FirstLeft(), 0.4f, 1e-4f);
    mixer.SetGroupVolume(AudioGroup::Effects, 0.0f);
    device.AdvanceFrames(10);
    // The other voice was never given a group, yet the Effects volume silences it, so that is the
    // group a voice starts in. What remains is the song's 0.2.
    EXPECT_NEAR(FirstLeft(), 0.2f, 1e-4f);
    mixer.SetGroupVolume(AudioGroup::Music, 7.0f);
    EXPECT_EQ(mixer.GroupVolume(AudioGroup::Music), 1.0f);
}

TEST_F(MixerFixture, MuteSilencesButTheClockRunsOn)
{
    voice.SetClip(ConstantClip(RATE, 0.5f));
    voice.SetMute(true);
    voice.Play();
    device.AdvanceFrames(4800);
    EXPECT_EQ(FirstLeft(), 0.0f);
    // 4800 frames at 48000 Hz are 0.1 s, counted although nothing was heard.
    EXPECT_DOUBLE_EQ(voice.Time(), 0.1);
    voice.SetMute(false);
    device.AdvanceFrames(10);
    EXPECT_FLOAT_EQ(FirstLeft(), 0.5f);
}

TEST_F(MixerFixture, PauseKeepsThePositionAndUnPauseGoesOnFromIt)
{
    voice.SetClip(RampClip(20000));
    voice.Play();
    device.AdvanceFrames(1000);
    voice.Pause();
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_TRUE(voice.IsPaused());
    device.AdvanceFrames(5000);
    EXPECT_EQ(voice.TimeSamples(), 1000);
    EXPECT_EQ(FirstLeft(), 0.0f);
    voice.UnPause();
    device.AdvanceFrames(1);
    // The first frame after the pause is number 1000, the one that was due next, so none is lost
    // or repeated.
    EXPECT_EQ(RampFrame(FirstLeft()), 1000);
    EXPECT_EQ(voice.TimeSamples(), 1001);
}

TEST_F(MixerFixture, AHeldMixIsSilentAndEveryVoiceWaitsWhereItWasWithoutBeingPaused)
{
    voice.SetClip(RampClip(20000));
    voice.Play();
    mixer.PlayOneShot(ConstantClip(2000, 0.25f));
    device.AdvanceFrames(1000);
    mixer.Hold(true);
    device.AdvanceFrames(5000);
    EXPECT_EQ(FirstLeft(), 0.0f);
    EXPECT_EQ(LastLeft(), 0.0f);
    EXPECT_EQ(voice.TimeSamples(), 1000);
    EXPECT_TRUE(voice.IsPlaying()) << "a hold is not a pause: whoever paused a voice resumes it";
    mixer.Skip(500); // nobody hears it either
    EXPECT_EQ(voice.TimeSamples(), 1000);
    EXPECT_EQ(mixer.OneShotCount(), 1u) << "the effect waits too";
    mixer.Hold(false);
    // The effect has 1000 of its 2000 frames left and ends within this advance. The extra frame
    // takes the voice to clip frame 2000, which is the last one rendered.
    device.AdvanceFrames(1001);
    EXPECT_EQ(mixer.OneShotCount(), 0u);
    EXPECT_EQ(RampFrame(LastLeft()), 2000);
}

TEST_F(MixerFixture, PlayAfterPauseResumesAndPlayWhilePlayingRestarts)
{
    voice.SetClip(RampClip(20000));
    voice.Play();
    device.AdvanceFrames(700);
    voice.Pause();
    voice.Play();
    device.AdvanceFrames(1);
    EXPECT_EQ(RampFrame(FirstLeft()), 700);
    // The voice is playing this time, so the same call goes back to frame 0 instead of carrying on
    // at 701.
    voice.Play();
    device.AdvanceFrames(1);
    EXPECT_EQ(RampFrame(FirstLeft()), 0);
}

TEST_F(MixerFixture, StopRewindsAndPlayStartsFromTheBeginning)
{
    voice.SetClip(RampClip(20000));
    voice.Play();
    device.AdvanceFrames(3000);
    voice.Stop();
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_EQ(voice.Time(), 0.0);
    voice.UnPause(); // a stopped voice is not paused
    EXPECT_FALSE(voice.IsPlaying());
    voice.Play();
    device.AdvanceFrames(1);
    EXPECT_EQ(RampFrame(FirstLeft()), 0);
}

TEST_F(MixerFixture, SeekIsExactAtOnceAndAfterPlaying)
{
    voice.SetClip(RampClip(30000));
    voice.Play();
    device.AdvanceFrames(100);
    voice.SetTime(0.5);
    EXPECT_DOUBLE_EQ(voice.Time(), 0.5);
    device.AdvanceFrames(1);
    // 0.5 s at 48000 Hz is frame 24000, and it is the very next frame heard.
    EXPECT_EQ(RampFrame(FirstLeft()), 24000);
    // With the one frame already played this makes 2400 after the seek: 26400 / 48000 = 0.55 s.
    device.AdvanceFrames(2399);
    EXPECT_DOUBLE_EQ(voice.Time(), 0.55);
    // Seeking a stopped voice sets where Play starts.
    voice.Stop();
    voice.SetTimeSamples(123);
    voice.Play();
    device.AdvanceFrames(1);
    EXPECT_EQ(RampFrame(FirstLeft()), 123);
}

TEST_F(MixerFixture, SeekOutsideTheClipIsClamped)
{
    voice.SetClip(RampClip(4800));
    voice.SetTime(-3.0);
    EXPECT_EQ(voice.Time(), 0.0);
    voice.SetTime(99.0);
    // The clip has 4800 frames, so the position stops at its end, 0.1 s.
    EXPECT_DOUBLE_EQ(voice.Time(), 0.1);
    // NaN compares false with both bounds, so a clamp built on comparisons alone would let it
    // through; the voice has to go to the start instead.
    voice.SetTime(std::nan(""));
    EXPECT_EQ(voice.Time(), 0.0);
}

TEST_F(MixerFixture, TheEndOfTheClipStopsAndRewinds)
{
    voice.SetClip(RampClip(1000));
    voice.Play();
    device.AdvanceFrames(1200);
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_EQ(voice.Time(), 0.0);
    // The buffer holds the last frames of the clip, then silence.
    EXPECT_EQ(LastLeft(), 0.0f);
}

TEST_F(MixerFixture, LoopWrapsToTheStartWithoutAGap)
{
    voice.SetClip(RampClip(1000));
    voice.SetLoop(true);
    voice.Play();
    // One whole round of 1000 frames plus 255 more, so the position must read 255 and not 1255.
    device.AdvanceFrames(1000 + 255);
    EXPECT_TRUE(voice.IsPlaying());
    EXPECT_EQ(voice.TimeSamples(), 255);
    device.AdvanceFrames(1);
    EXPECT_EQ(RampFrame(FirstLeft()), 255);
}

TEST_F(MixerFixture, SetClipStopsAndRewinds)
{
    voice.SetClip(RampClip(1000));
    voice.Play();
    device.AdvanceFrames(500);
    voice.SetClip(RampClip(2000));
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_EQ(voice.Time(), 0.0);
    voice.SetClip(nullptr);
    // With no clip set, Play leaves the voice stopped.
    voice.Play();
    EXPECT_FALSE(voice.IsPlaying());
}

TEST(AudioMixerResampling, AClipAtHalfTheRateIsInterpolatedAndItsClockIsExact)
{
    test::TestPlayer player(RampClip(24000, 24000), 48000, 1);
    // The binding goes by the order in which TestPlayer declares its members, so these names must
    // follow that order.
    auto& [mixer, device, voice] = player;
    voice.Play();
    device.AdvanceFrames(3);
    // Output frames 0, 1, 2 sit at clip frames 0, 0.5, 1.
    EXPECT_FLOAT_EQ(device.LastBuffer()[1] * 32768.0f, 0.5f);
    EXPECT_FLOAT_EQ(device.LastBuffer()[2] * 32768.0f, 1.0f);
    // Brings the total to 47000 output frames. The clock is expected in output time, although the
    // clip itself has moved only 23500 frames.
    device.AdvanceFrames(48000 - 3 - 1000);
    EXPECT_DOUBLE_EQ(voice.Time(), 47000.0 / 48000.0);
    voice.SetTime(0.25);
    device.AdvanceFrames(1);
    EXPECT_DOUBLE_EQ(voice.Time(), 0.25 + 1.0 / 48000.0);
}

TEST(AudioMixerResampling, AClipAtAHigherRateSkipsFramesAndEndsOnTime)
{
    // 0.1 s at twelve clip frames per output frame
    test::TestPlayer player(RampClip(9600, 96000), 8000, 1, 64);
    auto& [mixer, device, voice] = player;
    voice.Play();
    device.AdvanceFrames(3);
    // Output frame 2 sits at clip frame 2 * 12 = 24.
    EXPECT_EQ(RampFrame(device.LastBuffer()[2]), 24);
    // The 9600 clip frames last 800 output frames. This stops at 799, one short of the end, and
    // the next two go past it.
    device.AdvanceFrames(796);
    EXPECT_TRUE(voice.IsPlaying());
    device.AdvanceFrames(2);
    EXPECT_FALSE(voice.IsPlaying());
}

TEST(AudioMixerChannels, MonoIsSpreadAndStereoFoldedToMono)
{
    AudioMixer mixer;
    {
        // The inner scope destroys the stereo device and its voice before the mono device is
        // attached to the same mixer.
        NullAudioDevice stereo(mixer, 48000, 2, 64);
        AudioVoice voice(mixer);
        voice.SetClip(ConstantClip(100, 0.25f));
        voice.Play();
        stereo.AdvanceFrames(1);
        EXPECT_FLOAT_EQ(stereo.LastBuffer()[0], 0.25f);
        EXPECT_FLOAT_EQ(stereo.LastBuffer()[1], 0.25f);
    }
    NullAudioDevice mono(mixer, 48000, 1, 64);
    AudioVoice voice(mixer);
    // Two interleaved frames. The fold averages left and right: 8192 and -8192 cancel to 0, while
    // 16384 and 0 give 8192, which is 0.25 of full scale.
    PcmData pcm{48000, 2, {8192, -8192, 16384, 0}};
    voice.SetClip(AudioClip::FromPcm(pcm).Value());
    voice.Play();
    mono.AdvanceFrames(2);
    EXPECT_FLOAT_EQ(mono.LastBuffer()[0], 0.0f);
    EXPECT_FLOAT_EQ(mono.LastBuffer()[1], 0.25f);
}

TEST(AudioMixerOneShots, OverlapOnTheirOwnVoicesAndAreSweptWhenDone)
{
    AudioMixer mixer;
    NullAudioDevice device(mixer, 48000, 1, 64);
    AudioVoice source(mixer);
    source.SetVolume(0.5f);
    auto click = ConstantClip(100, 0.5f);
    source.PlayOneShot(click);
    source.PlayOneShot(click, 0.5f);
    EXPECT_EQ(mixer.OneShotCount(), 2u);
    device.AdvanceFrames(1);
    // Each effect is scaled by the source's volume and then by its own: 0.5 * 0.5 = 0.25, and half
    // of that is 0.125 for the second.
    EXPECT_FLOAT_EQ(device.LastBuffer()[0], 0.25f + 0.125f);
    source.SetMute(true);
    source.PlayOneShot(click);
    device.AdvanceFrames(1);
    // The effect started while muted adds nothing, and the two already running keep their level,
    // so the sum is unchanged.
    EXPECT_FLOAT_EQ(device.LastBuffer()[0], 0.375f);
    // Well past the 100 frames of the click, so the mixer must have dropped the finished effects.
    device.AdvanceFrames(200);
    EXPECT_EQ(mixer.OneShotCount(), 0u);
}

} // namespace
} // namespace engine
