#pragma once

#include <cstddef>
#include <cstdint>

namespace engine
{

/// Sequential sample source over one clip, in the clip's own rate and channel count. Each playing voice
/// has its own reader; a reader is used by one thread at a time and never allocates while reading.
class AudioClipReader
{
public:
    virtual ~AudioClipReader() = default;
    /// Writes up to `frames` interleaved float frames to `out`; fewer at the end of the clip.
    virtual std::size_t Read(float* out, std::size_t frames) = 0;
    /// Moves to clip frame `frame` (0 .. length). Returns false when the data cannot be sought.
    virtual bool Seek(std::int64_t frame) = 0;
};

} // namespace engine
