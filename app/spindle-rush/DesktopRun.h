#pragma once

#include "app/spindle-rush/CommandLine.h"

/// Runs the game in a window; with --screenshot, N frames and a PNG of the last. The exit code: 0, or 1
/// when there is no display (or the build has no SDL) or the screenshot could not be written.
int RunDesktop(const CommandLine& options);
