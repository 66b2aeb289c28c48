#include "engine/backends/sdl2/video/Screenshot.h"

#include "engine/time/TimeText.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine::sdl2
{

bool SaveScreenshot(SDL_Renderer* renderer, const std::string& path, std::string& error)
{
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0)
    {
        error = std::string("cannot read the window's size: ") + SDL_GetError();
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr)
    {
        error = std::string("out of memory for a screenshot: ") + SDL_GetError();
        return false;
    }
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0;
    if (!ok) error = std::string("cannot read the window's pixels: ") + SDL_GetError();
    if (ok && IMG_SavePNG(surface, path.c_str()) != 0)
    {
        error = "cannot write " + path + ": " + IMG_GetError();
        ok = false;
    }
    SDL_FreeSurface(surface);
    return ok;
}

std::string ScreenshotFileName(const std::string& folder)
{
    // The player's own clock names the picture.
    const std::string name = "spindle-rush-" + LocalText(TimeForm::FileStamp) + ".png";
    return folder.empty() ? name : folder + "/" + name;
}

} // namespace engine::sdl2
