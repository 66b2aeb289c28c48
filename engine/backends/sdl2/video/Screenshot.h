#pragma once

#include <string>

struct SDL_Renderer;

namespace engine::sdl2
{

/// Writes what has been drawn on the renderer's target so far to a PNG file. Call it after drawing and
/// before presenting (after a present the back buffer's content is undefined). False with `error` set
/// on failure.
bool SaveScreenshot(SDL_Renderer* renderer, const std::string& path, std::string& error);

/// A file name for a screenshot taken with F12: "spindle-rush-YYYYMMDD-HHMMSS.png" in `folder`.
std::string ScreenshotFileName(const std::string& folder);

} // namespace engine::sdl2
