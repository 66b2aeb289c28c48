#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioVoice.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/EngineSystem.h"
#include "tests/engine/audio/TestClips.h"

#include <gtest/gtest.h>

namespace engine
{
namespace
{
constexpr float FRAME = 1.0f / 60.0f;
constexpr int RATE = 44100;

struct EngineDevice
{
    AudioMixer mixer;
    NullAudioDevice device{mixer, RATE, 2, 512};
    EngineDevice() { EngineSystems::Register(&device); }

    void RunFrames(int count, float scale = 1.0f)
    {
        for (int i = 0; i < count; ++i) EngineSystems::RunFrame(FRAME * scale, FRAME);
    }
};

TEST(MusicClock, FollowsTheFramesTheDeviceConsumedInWholeSamples)
{
    EngineDevice audio;
    AudioVoice music(audio.mixer);
    music.SetClip(test::ConstantClip(RATE * 20, 0.1f, RATE));
    music.Play();
    double elapsed = 0.0;
    for (int i = 0; i < 600; ++i)
    {
        audio.RunFrames(1);
        elapsed += double(FRAME);
        // Never more than one sample off the exact time, and only ever whole samples consumed.
        ASSERT_NEAR(double(audio.device.FramesConsumed()), elapsed * RATE, 1.0);
        ASSERT_DOUBLE_EQ(music.Time(), double(audio.device.FramesConsumed()) / RATE);
    }
}

TEST(MusicClock, StaysExactOverAnHourOfFrames)
{
    EngineDevice audio;
    double elapsed = 0.0;
    for (int i = 0; i < 60 * 60 * 60; ++i)
    {
        audio.device.Advance(FRAME);
        elapsed += double(FRAME);
    }
    EXPECT_NEAR(double(audio.device.FramesConsumed()), elapsed * RATE, 1.0);
}

TEST(MusicClock, IgnoresTheTimeScale)
{
    EngineDevice audio;
    audio.RunFrames(60, 0.0f);
    EXPECT_NEAR(double(audio.device.FramesConsumed()), RATE, 1.0);
}

TEST(MusicClock, ASongStartedFiveSecondsInIsAtTheNoteTimeWhenItsEnemyArrives)
{
    // The run clock starts the song five seconds late; a note at 12 s spawns its enemy at clock 12 s
    // and the enemy reaches the throw line at clock 17 s, when the song must be at 12 s.
    EngineDevice audio;
    AudioVoice music(audio.mixer);
    music.SetClip(test::ConstantClip(RATE * 30, 0.1f, RATE));
    audio.RunFrames(5 * 60);
    music.Play();
    audio.RunFrames(12 * 60);
    EXPECT_NEAR(music.Time(), 12.0, 1.0 / RATE);
}

TEST(MusicClock, ARevivePlaysThenSetsThePositionAndRunsOnFromIt)
{
    EngineDevice audio;
    AudioVoice music(audio.mixer);
    music.SetClip(test::ConstantClip(RATE * 30, 0.1f, RATE));
    music.Play();
    audio.RunFrames(10 * 60);
    music.Stop();
    audio.RunFrames(30);
    music.Play();
    music.SetTime(4.5);
    EXPECT_DOUBLE_EQ(music.Time(), 4.5);
    const std::int64_t before = audio.device.FramesConsumed();
    audio.RunFrames(60);
    EXPECT_DOUBLE_EQ(music.Time(), 4.5 + double(audio.device.FramesConsumed() - before) / RATE);
}

} // namespace
} // namespace engine
