#pragma once

#include "engine/audio/AudioGroup.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace engine
{

class AudioClip;
class AudioVoice;

/// Mixes every playing voice into the device's float buffer. The device calls Mix from its audio
/// thread; everything else runs on the main thread. One mutex guards the voices: the main thread holds
/// it only to flip a voice's state, and Mix holds it for one buffer and never allocates.
class AudioMixer
{
public:
    static constexpr int DEFAULT_SAMPLE_RATE = 48000;
    static constexpr int DEFAULT_CHANNELS = 2;

    AudioMixer(int sampleRate = DEFAULT_SAMPLE_RATE, int channels = DEFAULT_CHANNELS);
    /// Voices made by the game must be gone before their mixer; the device must be closed first.
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    /// The device's format, set when it opens (before its first Mix).
    void SetOutputFormat(int sampleRate, int channels);
    int SampleRate() const;
    int Channels() const;

    /// The gain over all voices, 0 .. 1.
    void SetMasterVolume(float volume);
    float MasterVolume() const;
    /// The gain over the voices of one group, 0 .. 1 (1 by default).
    void SetGroupVolume(AudioGroup group, float volume);
    float GroupVolume(AudioGroup group) const;

    /// The mix's ceiling: a peak above it is turned down by a limiter that lets go over RELEASE_SECONDS,
    /// so loud effects over the song never reach full scale. A mix below it passes unchanged.
    static constexpr float LIMIT = 0.95f;
    static constexpr float RELEASE_SECONDS = 0.08f;

    /// Writes `frames` interleaved frames of the mix to `out`, limited below full scale, and moves every
    /// playing voice on by exactly that many frames: the voices' clock is the device's consumption.
    void Mix(float* out, std::size_t frames);
    /// Moves every playing voice on by `frames` frames exactly as Mix would, without producing samples:
    /// for an output nobody hears, whose clock must still run as if it played.
    void Skip(std::size_t frames);
    /// While held the mix is silence and no voice moves on: every sound waits where it is, as a phone's
    /// sound waits under a video that takes the screen.
    void Hold(bool held);
    bool IsHeld() const;
    /// Frames mixed since the mixer was made.
    std::int64_t FramesMixed() const;

    /// Plays `clip` once on a voice of the mixer's own, overlapping whatever else plays (effects).
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volume = 1.0f);
    /// Voices attached to the mixer, playing or not (one-shots included).
    std::size_t VoiceCount() const;
    /// One-shot voices still playing.
    std::size_t OneShotCount() const;

private:
    friend class AudioVoice;
    void Attach(AudioVoice* voice);
    void Detach(AudioVoice* voice);
    void SweepOneShots();
    void LimitLocked(float* out, std::size_t frames);

    mutable std::mutex m_mutex;
    std::vector<AudioVoice*> m_voices;
    std::vector<std::unique_ptr<AudioVoice>> m_oneShots; // main thread only
    int m_sampleRate;
    int m_channels;
    float m_masterVolume = 1.0f;
    float m_groupVolume[2] = {1.0f, 1.0f};
    float m_limiterGain = 1.0f; // audio thread, under the mutex
    bool m_held = false;
    std::int64_t m_framesMixed = 0;
};

} // namespace engine
