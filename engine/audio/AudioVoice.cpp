/*
 * Turns main-thread playback calls into state that the mixing thread picks up. The setters change
 * state, gain and a pending seek under the mixer's mutex, and leave the cursor's position alone.
 * The mixer calls MixLocked or SkipLocked with that mutex already held; these apply the seek,
 * advance the cursor and stop the voice when the clip runs out. Position queries report a waiting
 * seek before the cursor's own place.
 */
#include "engine/audio/AudioVoice.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/ClipCursor.h"

#include <algorithm>
#include <cmath>

namespace engine
{

AudioVoice::AudioVoice(AudioMixer& mixer) : m_mixer(mixer)
{
    m_mixer.Attach(this);
}

AudioVoice::~AudioVoice()
{
    m_mixer.Detach(this);
}

void AudioVoice::SetClip(std::shared_ptr<AudioClip> clip)
{
    // The reader (a decoder for a streaming clip) is made outside the lock; the old one dies outside it.
    std::unique_ptr<ClipCursor> cursor;
    // With no clip, or a clip that gives no reader, the cursor stays null and Play does nothing.
    if (clip)
    {
        if (auto reader = clip->CreateReader())
            cursor = std::make_unique<ClipCursor>(std::move(reader), clip->SampleRate(), clip->Channels(),
                                                  clip->LengthFrames());
    }
    {
        std::lock_guard lock(m_mixer.m_mutex);
        m_state = State::Stopped;
        // A seek meant for the old clip must not move the new cursor, which already begins at
        // frame 0.
        m_pendingSeek = -1;
        std::swap(m_cursor, cursor);
        std::swap(m_clip, clip);
    }
}

void AudioVoice::Play()
{
    std::lock_guard lock(m_mixer.m_mutex);
    if (!m_cursor) return;
    // Only a voice that is already playing restarts; a stopped or paused one keeps its pending
    // seek or cursor place, so SetTime followed by Play starts at the set time.
    if (m_state == State::Playing) m_pendingSeek = 0;
    m_state = State::Playing;
}

void AudioVoice::Pause()
{
    std::lock_guard lock(m_mixer.m_mutex);
    if (m_state == State::Playing) m_state = State::Paused;
}

void AudioVoice::UnPause()
{
    std::lock_guard lock(m_mixer.m_mutex);
    if (m_state == State::Paused) m_state = State::Playing;
}

void AudioVoice::Stop()
{
    std::lock_guard lock(m_mixer.m_mutex);
    m_state = State::Stopped;
    // The rewind is only recorded here; the cursor itself moves when the voice is next mixed or
    // skipped.
    if (m_cursor) m_pendingSeek = 0;
}

bool AudioVoice::IsPlaying() const
{
    std::lock_guard lock(m_mixer.m_mutex);
    return m_state == State::Playing;
}

bool AudioVoice::IsPaused() const
{
    std::lock_guard lock(m_mixer.m_mutex);
    return m_state == State::Paused;
}

void AudioVoice::SetVolume(float volume)
{
    std::lock_guard lock(m_mixer.m_mutex);
    // NaN would pass through std::clamp unchanged, so it is turned into silence first.
    m_volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

void AudioVoice::SetGroup(AudioGroup group)
{
    std::lock_guard lock(m_mixer.m_mutex);
    m_group = group;
}

AudioGroup AudioVoice::Group() const
{
    std::lock_guard lock(m_mixer.m_mutex);
    return m_group;
}

float AudioVoice::Volume() const
{
    std::lock_guard lock(m_mixer.m_mutex);
    return m_volume;
}

void AudioVoice::SetMute(bool mute)
{
    std::lock_guard lock(m_mixer.m_mutex);
    m_mute = mute;
}

bool AudioVoice::Mute() const
{
    std::lock_guard lock(m_mixer.m_mutex);
    return m_mute;
}

void AudioVoice::SetLoop(bool loop)
{
    std::lock_guard lock(m_mixer.m_mutex);
    m_loop = loop;
}

bool AudioVoice::Loop() const
{
    std::lock_guard lock(m_mixer.m_mutex);
    return m_loop;
}

std::int64_t AudioVoice::FrameLocked() const
{
    if (!m_cursor) return 0;
    return m_pendingSeek >= 0 ? m_pendingSeek : m_cursor->Frame();
}

double AudioVoice::Time() const
{
    std::lock_guard lock(m_mixer.m_mutex);
    if (!m_cursor) return 0.0;
    if (m_pendingSeek >= 0) return double(m_pendingSeek) / double(m_clip->SampleRate());
    return m_cursor->Position();
}

void AudioVoice::SetTime(double seconds)
{
    if (!m_clip) return;
    // At 44100 Hz, 1.5 seconds becomes frame 66150. The clamp is done in double because casting an
    // out-of-range double to an integer is undefined.
    const double frame = std::isfinite(seconds) ? std::round(seconds * m_clip->SampleRate()) : 0.0;
    SetTimeSamples(std::int64_t(std::clamp(frame, 0.0, double(m_clip->LengthFrames()))));
}

std::int64_t AudioVoice::TimeSamples() const
{
    std::lock_guard lock(m_mixer.m_mutex);
    return FrameLocked();
}

void AudioVoice::SetTimeSamples(std::int64_t frame)
{
    std::lock_guard lock(m_mixer.m_mutex);
    if (m_cursor) m_pendingSeek = std::clamp<std::int64_t>(frame, 0, m_clip->LengthFrames());
}

void AudioVoice::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale)
{
    float volume;
    {
        std::lock_guard lock(m_mixer.m_mutex);
        // A snapshot: later volume or mute changes on this voice do not reach the one-shot. The
        // lock ends before the mixer is called, as std::mutex cannot be locked twice by one
        // thread.
        volume = m_mute ? 0.0f : m_volume * volumeScale;
    }
    m_mixer.PlayOneShot(std::move(clip), volume);
}

void AudioVoice::ApplyPendingSeekLocked()
{
    if (m_pendingSeek < 0) return;
    m_cursor->Seek(m_pendingSeek);
    m_pendingSeek = -1;
}

void AudioVoice::EndIfShort(std::size_t rendered, std::size_t frames)
{
    // With 512 frames asked and 300 rendered the clip has ended. If its last frame exactly fills
    // the buffer, the voice stays Playing until the next call returns 0.
    if (rendered >= frames) return;
    // The end of the clip: stopped, and back at the start as after Stop.
    m_state = State::Stopped;
    m_pendingSeek = 0;
}

void AudioVoice::MixLocked(float* out, std::size_t frames, int channels, int sampleRate, float masterVolume)
{
    if (!m_cursor) return;
    ApplyPendingSeekLocked();
    // A zero gain still goes through Render, which then advances the position without adding
    // samples.
    const float gain = m_mute ? 0.0f : m_volume * masterVolume;
    EndIfShort(m_cursor->Render(out, frames, channels, sampleRate, gain, m_loop), frames);
}

void AudioVoice::SkipLocked(std::size_t frames, int sampleRate)
{
    if (!m_cursor) return;
    ApplyPendingSeekLocked();
    EndIfShort(m_cursor->Skip(frames, sampleRate, m_loop), frames);
}

} // namespace engine
