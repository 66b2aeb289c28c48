/*
 * Sums the playing voices into one output buffer, scales them by master and group volume and
 * limits the peaks. Voices are registered through Attach and Detach as plain pointers, while
 * one-shot voices are also owned here until a later PlayOneShot sweeps them. The voice list,
 * volumes, format and limiter gain are shared under m_mutex; m_oneShots is not, so the calls that
 * touch it must not overlap.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioVoice.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine
{

AudioMixer::AudioMixer(int sampleRate, int channels) : m_sampleRate(sampleRate), m_channels(channels) {}

AudioMixer::~AudioMixer()
{
    // One-shots go first, since they would otherwise still exist when the assert looks at the
    // voice list.
    m_oneShots.clear();
    assert(m_voices.empty() && "an AudioVoice outlived its AudioMixer");
}

void AudioMixer::SetOutputFormat(int sampleRate, int channels)
{
    std::lock_guard lock(m_mutex);
    m_sampleRate = sampleRate;
    m_channels = channels;
}

int AudioMixer::SampleRate() const
{
    std::lock_guard lock(m_mutex);
    return m_sampleRate;
}

int AudioMixer::Channels() const
{
    std::lock_guard lock(m_mutex);
    return m_channels;
}

void AudioMixer::SetMasterVolume(float volume)
{
    std::lock_guard lock(m_mutex);
    // std::clamp would return NaN unchanged, as its comparisons are false, so NaN is turned into
    // silence.
    m_masterVolume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

float AudioMixer::MasterVolume() const
{
    std::lock_guard lock(m_mutex);
    return m_masterVolume;
}

void AudioMixer::SetGroupVolume(AudioGroup group, float volume)
{
    std::lock_guard lock(m_mutex);
    m_groupVolume[static_cast<int>(group)] = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

float AudioMixer::GroupVolume(AudioGroup group) const
{
    std::lock_guard lock(m_mutex);
    return m_groupVolume[static_cast<int>(group)];
}

// `out` needs room for frames times channels floats. While held, no voice is mixed and the buffer
// is silent, yet the count of mixed frames still advances.
void AudioMixer::Mix(float* out, std::size_t frames)
{
    std::lock_guard lock(m_mutex);
    const std::size_t samples = frames * std::size_t(m_channels);
    std::fill_n(out, samples, 0.0f);
    for (AudioVoice* voice : m_voices)
    {
        if (voice->m_state == AudioVoice::State::Playing && !m_held)
            voice->MixLocked(out, frames, m_channels, m_sampleRate,
                             m_masterVolume * m_groupVolume[static_cast<int>(voice->m_group)]);
    }
    LimitLocked(out, frames);
    m_framesMixed += std::int64_t(frames);
}

// Advances the voices without producing samples, under the same conditions as Mix, so that
// positions and the frame count move on together.
void AudioMixer::Skip(std::size_t frames)
{
    std::lock_guard lock(m_mutex);
    for (AudioVoice* voice : m_voices)
    {
        if (voice->m_state == AudioVoice::State::Playing && !m_held) voice->SkipLocked(frames, m_sampleRate);
    }
    // Nothing was played through the limiter, so it is at rest.
    m_limiterGain = 1.0f;
    m_framesMixed += std::int64_t(frames);
}

void AudioMixer::Hold(bool held)
{
    std::lock_guard lock(m_mutex);
    m_held = held;
}

bool AudioMixer::IsHeld() const
{
    std::lock_guard lock(m_mutex);
    return m_held;
}

void AudioMixer::LimitLocked(float* out, std::size_t frames)
{
    const auto channels = std::size_t(m_channels);
    const std::size_t samples = frames * channels;
    // Most buffers are below the ceiling with the limiter at rest: one scan, and nothing to change.
    if (m_limiterGain >= 1.0f)
    {
        float peak = 0.0f;
        for (std::size_t i = 0; i < samples; ++i) peak = std::max(peak, std::fabs(out[i]));
        if (peak <= LIMIT) return;
    }
    // A peak limiter without look-ahead: the gain drops at once to keep the frame at LIMIT, then
    // recovers exponentially. All channels share one gain, so the stereo image stays.
    const float release = 1.0f - std::exp(-1.0f / (RELEASE_SECONDS * float(m_sampleRate)));
    for (std::size_t frame = 0; frame < frames; ++frame)
    {
        float* at = out + frame * channels;
        float peak = 0.0f;
        for (std::size_t c = 0; c < channels; ++c) peak = std::max(peak, std::fabs(at[c]));
        // With gain 1 and a peak of 2 the gain falls to LIMIT / 2, which puts that frame at LIMIT;
        // this step can only lower the gain, never raise it.
        if (peak * m_limiterGain > LIMIT) m_limiterGain = LIMIT / peak;
        if (m_limiterGain >= 1.0f) continue;
        // The clamp catches rounding in the product that would land just over LIMIT.
        for (std::size_t c = 0; c < channels; ++c) at[c] = std::clamp(at[c] * m_limiterGain, -LIMIT, LIMIT);
        // Without new peaks, about 37% of the gap to 1 is left after RELEASE_SECONDS.
        m_limiterGain += (1.0f - m_limiterGain) * release;
        // The last thousandth (under 0.01 dB) is let go at once, so that a quiet mix passes bit for
        // bit again.
        if (m_limiterGain > 0.999f) m_limiterGain = 1.0f;
    }
}

std::int64_t AudioMixer::FramesMixed() const
{
    std::lock_guard lock(m_mutex);
    return m_framesMixed;
}

void AudioMixer::PlayOneShot(std::shared_ptr<AudioClip> clip, float volume)
{
    // Sweeping before the null check frees finished voices even when nothing new is played.
    SweepOneShots();
    if (!clip) return;
    auto voice = std::make_unique<AudioVoice>(*this);
    voice->SetClip(std::move(clip));
    voice->SetVolume(volume);
    voice->Play();
    m_oneShots.push_back(std::move(voice));
}

std::size_t AudioMixer::VoiceCount() const
{
    std::lock_guard lock(m_mutex);
    return m_voices.size();
}

std::size_t AudioMixer::OneShotCount() const
{
    // Finished voices stay in the list until the next sweep, so only those still playing count.
    return std::size_t(
        std::count_if(m_oneShots.begin(), m_oneShots.end(), [](const auto& voice) { return voice->IsPlaying(); }));
}

void AudioMixer::SweepOneShots()
{
    std::erase_if(m_oneShots, [](const auto& voice) { return !voice->IsPlaying(); });
}

void AudioMixer::Attach(AudioVoice* voice)
{
    std::lock_guard lock(m_mutex);
    m_voices.push_back(voice);
}

// Waits for a running Mix or Skip; once this returns, neither can reach the voice through the list
// any more.
void AudioMixer::Detach(AudioVoice* voice)
{
    std::lock_guard lock(m_mutex);
    std::erase(m_voices, voice);
}

} // namespace engine
