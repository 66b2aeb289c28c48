#pragma once

#include "engine/render/ImageHeader.h"

#include <cstdint>
#include <memory>
#include <optional>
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
    /// never guesses another one. An empty pointer, with SDL_image's reason, when decoding fails.
    static SurfacePtr Decode(std::span<const std::uint8_t> bytes, const ImageInfo& info, std::string* error);
    /// The surface as PNG bytes; none, with the reason, when SDL_image cannot write it.
    static std::optional<std::vector<std::uint8_t>> EncodePng(SDL_Surface* surface, std::string* error);
};

} // namespace engine::sdl2
