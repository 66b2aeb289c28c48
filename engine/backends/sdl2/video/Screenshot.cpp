/*
 * Copies what the renderer has drawn into a 32-bit surface in main memory and writes that out as a
 * PNG; a second function makes the time-stamped name for such a picture.
 */
#include "engine/backends/sdl2/video/Screenshot.h"

#include "engine/time/TimeText.h"

#include <SDL.h>
#include <SDL_image.h>
#include <memory>

namespace engine::sdl2
{

Result<void> SaveScreenshot(SDL_Renderer* renderer, const std::string& path)
{
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0)
        return Fail(std::string("cannot read the window's size: ") + SDL_GetError());
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    if (surface == nullptr) return Fail(std::string("out of memory for a screenshot: ") + SDL_GetError());
    // The format has to be the surface's own, since SDL writes raw rows straight into its memory,
    // spaced by its pitch.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) != 0)
        return Fail(std::string("cannot read the window's pixels: ") + SDL_GetError());
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) return Fail("cannot write " + path + ": " + IMG_GetError());
    return Ok();
}

std::string ScreenshotFileName(const std::string& folder)
{
    // The player's own clock names the picture.
    const std::string name = "spindle-rush-" + LocalText(TimeForm::FileStamp) + ".png";
    // An empty folder gives the bare name, as a leading slash would point at the root of the file
    // system.
    return folder.empty() ? name : folder + "/" + name;
}

} // namespace engine::sdl2
