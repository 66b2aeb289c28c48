/*
 * Turns elapsed time into whole audio frames and draws them from the mixer in chunks of at most
 * one device buffer. OnFrame feeds Advance, which feeds AdvanceFrames; with mixing off the mixer
 * skips the same chunks, so the frame count grows alike.
 */
#include "engine/audio/NullAudioDevice.h"

#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine
{

NullAudioDevice::NullAudioDevice(AudioMixer& mixer, int sampleRate, int channels, int bufferFrames)
    : m_mixer(mixer), m_sampleRate(sampleRate), m_channels(channels), m_bufferFrames(std::max(bufferFrames, 1)),
      m_buffer(std::size_t(m_bufferFrames * channels))
{
    m_mixer.SetOutputFormat(sampleRate, channels);
}

NullAudioDevice::~NullAudioDevice()
{
    EngineSystems::Unregister(this);
}

void NullAudioDevice::Advance(double seconds)
{
    if (!std::isfinite(seconds) || seconds <= 0.0) return;
    // At 44100 Hz a step of 0.0625 s is 2756.25 frames: three calls consume 2756 each, and the
    // fourth, with 0.75 carried in, consumes 2757.
    const double exact = seconds * m_sampleRate + m_carry;
    const double whole = std::floor(exact);
    m_carry = exact - whole;
    AdvanceFrames(std::int64_t(whole));
}

void NullAudioDevice::AdvanceFrames(std::int64_t frames)
{
    while (frames > 0)
    {
        const auto chunk = std::size_t(std::min<std::int64_t>(frames, m_bufferFrames));
        if (m_mixing)
        {
            m_mixer.Mix(m_buffer.data(), chunk);
            if (m_listener) m_listener(m_buffer.data(), chunk);
        }
        else
            m_mixer.Skip(chunk);
        m_lastFrames = chunk;
        m_framesConsumed += std::int64_t(chunk);
        frames -= std::int64_t(chunk);
    }
}

void NullAudioDevice::OnFrame(float, float unscaledDeltaTime)
{
    Advance(unscaledDeltaTime);
}

} // namespace engine
