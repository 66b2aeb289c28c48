#pragma once

#include "engine/core/Result.h"

#include <string>

namespace engine::sdl2
{

/// Starts SDL's video and tells whether there is a display to open a window on. With no display SDL
/// quietly falls back to its offscreen driver and the game would run with no visible window, so that
/// counts as no display unless offscreen rendering was asked for (SDL_VIDEODRIVER=offscreen, as the
/// screenshot tests do). Fails with a one-line message for the player that says how to run without a
/// display.
Result<void> StartVideoAndCheckDisplay();

/// The message given when there is no display, with SDL's own reason appended when it has one.
std::string NoDisplayMessage(const std::string& reason);

} // namespace engine::sdl2
