#pragma once

#include "app/spindle-rush/CommandLine.h"

#include <string>

/// Runs the game in a window; with --screenshot, N frames and a PNG of the last. The exit code: 0, or 1
/// when there is no display (or the build has no SDL) or the screenshot could not be written.
int RunDesktop(const CommandLine& options);
/// Why the window cannot open here (no display, a build without SDL), or empty when it can. Asked before the
/// data folder is touched, so a game that cannot run makes no folder, store, lock or screenshots folder.
std::string DesktopProblem();
