/*
 * Turns interleaved 16-bit samples into floats, with m_frame as the one cursor that Read advances
 * and Seek places.
 */
#include "engine/audio/PcmClipReader.h"

#include <algorithm>

namespace engine
{

PcmClipReader::PcmClipReader(std::span<const std::int16_t> samples, int channels)
    : m_samples(samples), m_channels(channels)
{
}

std::size_t PcmClipReader::Read(float* out, std::size_t frames)
{
    const std::size_t total = m_samples.size() / std::size_t(m_channels);
    // The inner min keeps the subtraction from wrapping, and count is 0 at the end. With total 100
    // and m_frame 90, a request for 64 gives 10.
    const std::size_t count = std::min(frames, total - std::min(m_frame, total));
    const std::int16_t* src = m_samples.data() + m_frame * std::size_t(m_channels);
    const std::size_t samples = count * std::size_t(m_channels);
    constexpr float SCALE = 1.0f / 32768.0f;
    for (std::size_t i = 0; i < samples; ++i) out[i] = float(src[i]) * SCALE;
    m_frame += count;
    return count;
}

bool PcmClipReader::Seek(std::int64_t frame)
{
    const auto total = std::int64_t(m_samples.size() / std::size_t(m_channels));
    m_frame = std::size_t(std::clamp<std::int64_t>(frame, 0, total));
    return true;
}

} // namespace engine
