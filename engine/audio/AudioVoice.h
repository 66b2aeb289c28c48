#pragma once

#include "engine/audio/AudioGroup.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace engine
{

class AudioClip;
class AudioMixer;
class ClipCursor;

/// One playing sound: a clip, its volume, mute and loop flags, and its position. The position is
/// moved only by the frames the mixer hands to the device, so it is the audio clock. Main thread only;
/// a voice must not outlive its mixer.
class AudioVoice
{
public:
    explicit AudioVoice(AudioMixer& mixer);
    ~AudioVoice();
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    /// Stops and rewinds, then takes `clip` (none clears it).
    void SetClip(std::shared_ptr<AudioClip> clip);
    const std::shared_ptr<AudioClip>& Clip() const { return m_clip; }

    /// Plays from the current position (the start after Stop or the end of the clip, the paused spot
    /// after Pause, the set time after SetTime). Already playing: starts again from the beginning.
    void Play();
    /// Halts where it is; UnPause or Play go on from there.
    void Pause();
    /// Goes on after Pause; does nothing otherwise.
    void UnPause();
    /// Halts and rewinds to the start.
    void Stop();
    bool IsPlaying() const;
    bool IsPaused() const;

    /// 0 .. 1.
    void SetVolume(float volume);
    /// The mixer group whose volume applies on top (Effects unless set).
    void SetGroup(AudioGroup group);
    AudioGroup Group() const;
    float Volume() const;
    /// A muted voice plays on silently: its position moves as if it were heard.
    void SetMute(bool mute);
    bool Mute() const;
    void SetLoop(bool loop);
    bool Loop() const;

    /// Position in seconds, from the frames the device consumed (or the time just set).
    double Time() const;
    /// Moves to `seconds`, clamped to the clip; keeps playing or paused as it was.
    void SetTime(double seconds);
    /// Position in clip frames.
    std::int64_t TimeSamples() const;
    void SetTimeSamples(std::int64_t frame);

    /// Plays `clip` once on top of this voice, at this voice's volume times `volumeScale`, muted if this
    /// voice is muted now.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

private:
    friend class AudioMixer;
    enum class State
    {
        Stopped,
        Playing,
        Paused,
    };

    /// Called by the mixer, under its lock, for a playing voice.
    void MixLocked(float* out, std::size_t frames, int channels, int sampleRate, float masterVolume);
    /// As MixLocked, moving the position and the state alike, without producing samples.
    void SkipLocked(std::size_t frames, int sampleRate);
    void EndIfShort(std::size_t rendered, std::size_t frames);
    void ApplyPendingSeekLocked();
    std::int64_t FrameLocked() const;

    AudioMixer& m_mixer;
    std::shared_ptr<AudioClip> m_clip;
    std::unique_ptr<ClipCursor> m_cursor;
    State m_state = State::Stopped;
    float m_volume = 1.0f;
    AudioGroup m_group = AudioGroup::Effects;
    bool m_mute = false;
    bool m_loop = false;
    /// A seek the mixing thread applies before it next reads: the decoder is only ever used there.
    std::int64_t m_pendingSeek = -1;
};

} // namespace engine
