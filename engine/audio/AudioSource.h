#pragma once

#include "engine/audio/AudioVoice.h"
#include "engine/core/Component.h"

#include <memory>

namespace engine
{

class AudioClip;

/// A sound source on a scene object: one voice on the game's mixer (Audio::Mixer) with a clip, volume,
/// mute, loop and playback position. Disabling the component or its object stops it; enabling it again
/// plays from the start when playOnAwake is set.
class AudioSource : public Component
{
public:
    /// A clip and playOnAwake given here are in place before the component's first OnEnable.
    explicit AudioSource(std::shared_ptr<AudioClip> clip = nullptr, bool playOnAwake = false);

    const std::shared_ptr<AudioClip>& clip() const { return m_voice.Clip(); }
    /// Stops, rewinds and takes `clip`.
    void SetClip(std::shared_ptr<AudioClip> clip) { m_voice.SetClip(std::move(clip)); }
    float volume() const { return m_voice.Volume(); }
    void SetVolume(float volume) { m_voice.SetVolume(volume); }
    /// The mixer group whose volume applies on top of this source's (Effects unless set).
    void SetGroup(AudioGroup group) { m_voice.SetGroup(group); }
    AudioGroup group() const { return m_voice.Group(); }
    bool mute() const { return m_voice.Mute(); }
    void SetMute(bool mute) { m_voice.SetMute(mute); }
    bool loop() const { return m_voice.Loop(); }
    void SetLoop(bool loop) { m_voice.SetLoop(loop); }
    /// Play when the component becomes enabled (off unless set).
    bool playOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool play) { m_playOnAwake = play; }

    bool isPlaying() const { return m_voice.IsPlaying(); }
    /// The playback position in seconds, from the audio the device consumed.
    double time() const { return m_voice.Time(); }
    void SetTime(double seconds) { m_voice.SetTime(seconds); }

    /// From the current position (the start after Stop); already playing, from the start again.
    /// Does nothing while the component is disabled.
    void Play();
    void Pause() { m_voice.Pause(); }
    void UnPause();
    void Stop() { m_voice.Stop(); }
    /// Plays `clip` once over whatever this source plays, at its volume times `volumeScale`.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    AudioVoice m_voice;
    bool m_playOnAwake = false;
};

} // namespace engine
