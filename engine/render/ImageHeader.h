#pragma once

#include "engine/core/Result.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine
{

enum class ImageFormat
{
    Png,
    Jpeg,
};

/// What the header of a picture file says, before any pixel is decoded.
struct ImageInfo
{
    ImageFormat format = ImageFormat::Png;
    int width = 0;
    int height = 0;
};

/// Reads and checks the header of PNG and JPEG bytes without decoding pixels, so that a decoder is
/// only given data of a known format and a size worth allocating. A PNG's chunks are walked to its
/// end with their checksums; a JPEG's segments up to the start of its scan.
class ImageHeader
{
public:
    /// The largest width or height of a picture taken from outside data (256 MB of RGBA at most).
    static constexpr int MAX_SIDE = 8192;

    /// The format and size; an error with the reason for other formats, malformed or truncated headers and
    /// pictures larger than MAX_SIDE on a side.
    static Result<ImageInfo> Read(std::span<const std::uint8_t> bytes);
};

} // namespace engine
