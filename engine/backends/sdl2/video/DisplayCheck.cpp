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

Result<void> StartVideoAndCheckDisplay()
{
    const auto isSet = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    // With no display at all, asking SDL only adds its drivers' own noise before the same answer.
    if (!isSet("SDL_VIDEODRIVER") && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY"))
        return Fail(NoDisplayMessage("DISPLAY is not set"));
    // An X display only: do not let SDL wander off to other drivers when it cannot be reached.
    if (!isSet("SDL_VIDEODRIVER") && !isSet("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        const std::string reason = SDL_GetError();
        if (isSet("SDL_VIDEODRIVER") || !isSet("DISPLAY")) return Fail(NoDisplayMessage(reason));
        return Fail(NoDisplayMessage("cannot reach DISPLAY " + std::string(std::getenv("DISPLAY")) + ": " + reason));
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    const bool offscreenAsked = requested != nullptr && std::string_view(requested) == "offscreen";
    if (driver == nullptr || (std::string_view(driver) == "offscreen" && !offscreenAsked))
    {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        const char* display = std::getenv("DISPLAY");
        return Fail(NoDisplayMessage(display == nullptr || *display == '\0'
                                         ? "DISPLAY is not set"
                                         : "cannot reach DISPLAY " + std::string(display)));
    }
    return Ok();
}

} // namespace engine::sdl2
