#pragma once

#include "engine/core/Result.h"

#include <string>

struct SDL_Renderer;

namespace engine::sdl2
{

/// Writes what has been drawn on the renderer's target so far to a PNG file. Call it after drawing and
/// before presenting (after a present the back buffer's content is undefined).
Result<void> SaveScreenshot(SDL_Renderer* renderer, const std::string& path);

/// A file name for a screenshot taken with F12: "spindle-rush-YYYYMMDD-HHMMSS.png" in `folder`.
std::string ScreenshotFileName(const std::string& folder);

} // namespace engine::sdl2
