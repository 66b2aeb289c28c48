#pragma once

#include "engine/audio/AudioClipReader.h"

#include <cstdint>
#include <span>

namespace engine
{

/// Reads decoded 16-bit samples that the clip keeps in memory.
class PcmClipReader : public AudioClipReader
{
public:
    /// `samples` must outlive the reader (the clip that owns them is held by the voice).
    PcmClipReader(std::span<const std::int16_t> samples, int channels);
    std::size_t Read(float* out, std::size_t frames) override;
    bool Seek(std::int64_t frame) override;

private:
    std::span<const std::int16_t> m_samples;
    int m_channels;
    std::size_t m_frame = 0;
};

} // namespace engine
