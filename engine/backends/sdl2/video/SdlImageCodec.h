#pragma once

#include "engine/core/Result.h"
#include "engine/render/ImageHeader.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine::sdl2
{

/// SDL_image between bytes in memory and surfaces.
class SdlImageCodec
{
public:
    using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

    /// Decodes bytes whose header was checked (ImageHeader::Read) as that format only, so SDL_image
    /// never guesses another one. Fails with SDL_image's reason when decoding fails.
    static Result<SurfacePtr> Decode(std::span<const std::uint8_t> bytes, const ImageInfo& info);
    /// The surface as PNG bytes; fails with the reason when SDL_image cannot write it.
    static Result<std::vector<std::uint8_t>> EncodePng(SDL_Surface* surface);
};

} // namespace engine::sdl2
