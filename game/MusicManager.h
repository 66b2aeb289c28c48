#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/WeakRef.h"
#include "foundation/TSingleton.h"

#include <memory>

namespace engine
{
class AudioClip;
}

/// The song's audio source in the play scene, started, paused and stopped by the game controller. The
/// developer key M starts or stops it.
class MusicManager : public TSingleton<MusicManager>
{
public:
    /// The source that plays the song; when the scene assigns none, the one on this object.
    engine::WeakRef<engine::AudioSource> audio;
    /// Assigned in the scene; not read.
    std::shared_ptr<engine::AudioClip> audioClip;
    /// Whether the source is playing, as of this frame.
    bool Playing = false;

    /// Starts playback unless it is playing: from where it is, the start after a stop.
    void PlayMusic();
    void PauseMusic();
    /// Goes on after a pause, unless it is playing.
    void UnPauseMusic();
    /// Stops and rewinds to the start.
    void StopMusic();
    void UnStopMusic() { UnPauseMusic(); }

protected:
    void OnEnable() override;
    void Update() override;
};
