/*
 * Tests AudioSource as a component on a game object, with sound pulled by engine frames. The
 * fixture registers a null device on the game's mixer, so each call to Frames also advances the
 * sources that play there. The tests then follow play, pause, activation, disabling and
 * destruction through the source's state and the mixer's voice count.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/audio/TestClips.h"
#include "tests/engine/core/EngineTestFixture.h"

#include <gtest/gtest.h>

namespace engine
{
namespace
{
constexpr int RATE = 48000;

// A headless engine whose frames drive the null device on the game's mixer.
class AudioSourceTest : public EngineTest
{
protected:
    // Without this registration the frames would not reach the device and the playback times would
    // stand still.
    AudioSourceTest() { EngineSystems::Register(&device); }

    AudioSource* MakeSource(bool playOnAwake = false)
    {
        object = GameObject::Create("Music");
        // Four seconds of sound outlast the longest run here, so no source stops merely because
        // its clip ended.
        return object->AddComponent<AudioSource>(test::ConstantClip(RATE * 4, 0.1f, RATE), playOnAwake);
    }

    NullAudioDevice device{Audio::Mixer(), RATE, 2, 512};
    GameObject* object = nullptr;
};

TEST_F(AudioSourceTest, PlaysOnTheFramesOfTheEngine)
{
    auto* source = MakeSource();
    source->Play();
    Frames(60);
    EXPECT_TRUE(source->isPlaying());
    // Sixty frames make one second; the tolerance is one sample.
    EXPECT_NEAR(source->time(), 1.0, 1.0 / RATE);
    source->Pause();
    Frames(30);
    EXPECT_NEAR(source->time(), 1.0, 1.0 / RATE);
    source->UnPause();
    Frames(30);
    EXPECT_NEAR(source->time(), 1.5, 1.0 / RATE);
}

TEST_F(AudioSourceTest, DeactivatingStopsItAndPlayOnAwakeStartsItAgainFromTheStart)
{
    auto* source = MakeSource(true);
    EXPECT_TRUE(source->isPlaying());
    Frames(60);
    object->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0);
    object->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    Frames(6);
    // Six frames are 0.1 s. Had the second start kept the old position, this would read about 1.1
    // s.
    EXPECT_NEAR(source->time(), 0.1, 1.0 / RATE);
}

TEST_F(AudioSourceTest, ADisabledSourceDoesNotPlayAndSaysSo)
{
    auto* source = MakeSource();
    source->SetEnabled(false);
    source->Play();
    Frames(2);
    EXPECT_FALSE(source->isPlaying());
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.back().find("Can not play a disabled audio source"), std::string::npos);
}

TEST_F(AudioSourceTest, ADestroyedSourceLeavesTheMixer)
{
    // The mixer belongs to the game and not to this test, so the count is compared with its
    // starting value.
    const std::size_t before = Audio::Mixer().VoiceCount();
    MakeSource()->Play();
    EXPECT_EQ(Audio::Mixer().VoiceCount(), before + 1);
    Frames(2);
    Destroy(object);
    Frames(2);
    EXPECT_EQ(Audio::Mixer().VoiceCount(), before);
}

} // namespace
} // namespace engine
