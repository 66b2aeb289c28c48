#include "engine/backends/sdl2/video/DisplayCheck.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

namespace engine::sdl2
{

std::string NoDisplayMessage(const std::string& reason)
{
    std::string message = "no display to open a window on";
    if (!reason.empty()) message += " (" + reason + ")";
    message += "; run `spindle-rush --headless`, or under a virtual display: `xvfb-run -a spindle-rush`";
    return message;
}

std::string StartVideoAndCheckDisplay()
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return NoDisplayMessage(SDL_GetError());
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    const bool offscreenAsked = requested != nullptr && std::string_view(requested) == "offscreen";
    if (driver == nullptr || (std::string_view(driver) == "offscreen" && !offscreenAsked))
    {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        const char* display = std::getenv("DISPLAY");
        return NoDisplayMessage(display == nullptr || *display == '\0' ? "DISPLAY is not set"
                                                                       : "cannot reach DISPLAY " + std::string(display));
    }
    return {};
}

} // namespace engine::sdl2
