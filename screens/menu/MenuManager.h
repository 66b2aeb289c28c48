#pragma once

#include "engine/core/Coroutine.h"
#include "foundation/TSingleton.h"

#include <memory>
#include <string>

namespace engine
{
class AudioClip;
class AudioSource;
} // namespace engine
class MainMenu;

/// The menu scene's manager: shows the song list when the menu starts, applies the saved music and
/// sound switches to the menu's two audio sources, and plays the first song on a first launch. Lives
/// and dies with the menu scene (the catalogue takes its presence as the sign that the menu shows).
class MenuManager : public TSingleton<MenuManager>
{
public:
    static constexpr float OPENING_SONG_DELAY = 0.5f;

    MainMenu* m_mainMenu = nullptr;
    engine::AudioSource* m_audioSourceMusic = nullptr;
    engine::AudioSource* m_audioSourceSound = nullptr;

    void SetMusic(bool IsOn);
    void SetSound(bool IsOn);
    /// Plays `clip` on the music source from its start.
    void PlaySong(std::shared_ptr<engine::AudioClip> clip);
    void MusicPause();
    /// Goes on from where the music was paused.
    void MusicResume();
    /// The button sound on the sound source.
    void PlayClick();
    /// An effect of `assets/sounds` ("chime") on the sound source.
    void PlayEffect(const std::string& name);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Coroutine OpeningSong();
};
