/*
 * Moves images between the tool's own Image type and PNG files, with an SDL surface as the
 * go-between in both directions. The surfaces are held by unique_ptr with SDL's own free function,
 * so each early return releases them.
 */
#include "tools/ui-art/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstring>
#include <memory>

namespace uiart
{

std::string PngFile::Save(const Image& image, const std::string& path)
{
    const std::vector<std::uint8_t> bytes = image.ToRgba8();
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, image.Width(), image.Height(), 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
    if (!surface) return SDL_GetError();
    const std::size_t row = static_cast<std::size_t>(image.Width()) * 4;
    auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
    // Copied row by row because SDL may pad its rows: `pitch` is the surface's step in bytes,
    // `row` the packed one.
    for (int y = 0; y < image.Height(); ++y)
        std::memcpy(pixels + static_cast<std::size_t>(y) * surface->pitch, bytes.data() + y * row, row);
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) return IMG_GetError();
    return {};
}

std::optional<Image> PngFile::Load(const std::string& path)
{
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(path.c_str()), &SDL_FreeSurface);
    if (!loaded) return std::nullopt;
    // A PNG may load as palette, grey or RGB, so it is brought to four bytes per pixel first.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    if (!rgba) return std::nullopt;
    return Image::FromRgba8(rgba->w, rgba->h, static_cast<const std::uint8_t*>(rgba->pixels), rgba->pitch);
}

} // namespace uiart
