/*
 * Checks the music manager by playing a silent clip on a null audio device and comparing the
 * source's position with the number of frames run. The device is registered with the engine's
 * systems so that each frame moves the song on by a known amount, with no sound hardware needed.
 * The fixture puts the audio source and the manager on one object, and the manager works on the
 * source it finds there.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/EngineSystem.h"
#include "game/MusicManager.h"
#include "tests/engine/core/EngineTestFixture.h"
#include "tests/foundation/PlatformLogCapture.h"

#include <cstdint>

namespace
{
constexpr int RATE = 8000;

// Frames of 0.1 s drive the null device on the game's mixer, so the song's position moves with them.
class MusicManagerTest : public EngineTest
{
protected:
    MusicManagerTest() : EngineTest({.fixedStep = 0.1})
    {
        engine::EngineSystems::Register(&device);
        object = engine::GameObject::Create("Music");
        source = object->AddComponent<engine::AudioSource>(SilentClip(30.0));
        music = object->AddComponent<MusicManager>();
    }

    static std::shared_ptr<engine::AudioClip> SilentClip(double seconds)
    {
        engine::PcmData pcm{RATE, 1, {}};
        // 30 s at 8000 samples per second make 240000 zeros. No test plays more than a few
        // seconds, so the end of the clip is not reached.
        pcm.samples.assign(static_cast<std::size_t>(seconds * RATE), 0);
        return engine::AudioClip::FromPcm(std::move(pcm)).Value();
    }

    // The press takes effect in the frame that follows it.
    void PressM()
    {
        backend.PressKey(engine::KeyCode::M);
        Frames(1);
    }

    engine::NullAudioDevice device{engine::Audio::Mixer(), RATE, 1, 400};
    engine::GameObject* object = nullptr;
    engine::AudioSource* source = nullptr;
    MusicManager* music = nullptr;
};

TEST_F(MusicManagerTest, TakesTheSourceOfItsObjectAndIsTheSingleton)
{
    EXPECT_EQ(music->audio.Get(), source);
    EXPECT_EQ(MusicManager::Instance(), music);
}

TEST_F(MusicManagerTest, PlayWhilePlayingDoesNotRestartAndPlayAfterStopStartsOver)
{
    music->PlayMusic();
    Frames(10);
    music->PlayMusic();
    Frames(10);
    // Twice ten frames make 2.0 s; a restart by the second call would leave the position at 1.0.
    EXPECT_NEAR(source->time(), 2.0, 1e-6);
    EXPECT_TRUE(music->Playing);

    music->StopMusic();
    Frames(1);
    EXPECT_FALSE(music->Playing);
    music->PlayMusic();
    // Read before another frame runs: playing after a stop begins at zero, not at the 2.0 s
    // reached earlier.
    EXPECT_EQ(source->time(), 0.0);
    Frames(5);
    EXPECT_NEAR(source->time(), 0.5, 1e-6);
}

TEST_F(MusicManagerTest, PauseHoldsThePositionAndUnPauseGoesOn)
{
    music->UnPauseMusic(); // nothing paused: stays silent
    EXPECT_FALSE(source->isPlaying());
    music->PlayMusic();
    Frames(10);
    music->PauseMusic();
    Frames(10);
    // The ten frames spent paused add nothing, so the position is 1.0 s and not 2.0.
    EXPECT_NEAR(source->time(), 1.0, 1e-6);
    // After a pause this call also goes on from the held position: 1.0 s plus ten frames gives
    // 2.0.
    music->UnStopMusic();
    Frames(10);
    EXPECT_NEAR(source->time(), 2.0, 1e-6);
}

TEST_F(MusicManagerTest, DeveloperKeyMTogglesTheSong)
{
    PlatformLogCapture log;
    PressM();
    EXPECT_TRUE(source->isPlaying());
    Frames(3);
    PressM();
    EXPECT_FALSE(source->isPlaying());
    // The second press stops the song rather than pausing it, so its position returns to zero.
    EXPECT_EQ(source->time(), 0.0);
    const auto lines = log.Lines();
    // One line for each press; the frames run in between add none.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].second, "PRESS");
}

TEST_F(MusicManagerTest, WithoutASourceTheOperationsDoNothing)
{
    // The fixture's manager goes first: a second one would destroy its own object as a duplicate.
    engine::Destroy(object);
    Frames(1);
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    // The object is inactive while the flag is set, so the flag is in place by the time the object
    // is activated.
    bare->SetActive(false);
    auto* lone = bare->AddComponent<MusicManager>();
    lone->m_IsNeedDestroy = true;
    bare->SetActive(true);
    // The object has no audio source, so each of these calls must return without one, and Playing
    // has to be false at the end.
    lone->PlayMusic();
    lone->PauseMusic();
    lone->UnPauseMusic();
    lone->StopMusic();
    Frames(1);
    EXPECT_FALSE(lone->Playing);
}
} // namespace
