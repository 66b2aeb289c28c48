#pragma once

#include "engine/core/Result.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine
{

/// Interleaved 16-bit PCM with its format; what a decoded WAV holds.
struct PcmData
{
    int sampleRate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;
};

/// Reads and writes RIFF WAVE files: PCM of 8, 16, 24 or 32 bits and 32-bit float, mono or stereo.
class WavFile
{
public:
    /// Decodes `bytes` into 16-bit PCM; an error saying why ("WAV: ...") when they are not a WAV file we play.
    static Result<PcmData> Decode(std::span<const std::uint8_t> bytes);
    /// Encodes interleaved 16-bit samples as a canonical 44-byte-header WAV file.
    static std::vector<std::uint8_t> Encode(const PcmData& pcm);
};

} // namespace engine
