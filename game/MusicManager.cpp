/*
 * Wraps the song's audio source, checking before every command that there is one; the state checks
 * keep a repeated start or pause from reaching the source.
 */
#include "game/MusicManager.h"

#include "engine/core/Input.h"
#include "foundation/PlatformLog.h"
#include "game/MixLevels.h"

void MusicManager::OnEnable()
{
    if (!audio) audio = GetComponent<engine::AudioSource>();
    // The song plays in the mixer's music group, under the player's music volume.
    if (!audio) return;
    audio->SetGroup(engine::AudioGroup::Music);
    audio->SetVolume(MixLevels::MUSIC);
}

void MusicManager::PlayMusic()
{
    if (audio && !audio->isPlaying()) audio->Play();
}

void MusicManager::PauseMusic()
{
    if (audio && audio->isPlaying()) audio->Pause();
}

void MusicManager::UnPauseMusic()
{
    if (audio && !audio->isPlaying()) audio->UnPause();
}

void MusicManager::StopMusic()
{
    if (audio) audio->Stop();
}

void MusicManager::Update()
{
    // Sampled before the key is read, so in the frame of a toggle Playing still holds the state
    // from before the press.
    Playing = audio && audio->isPlaying();
    if (engine::Input::GetKeyDown(engine::KeyCode::M))
    {
        PlatformLog::Info("PRESS");
        if (Playing)
            StopMusic();
        else
            PlayMusic();
    }
}
