#pragma once

#include "app/spindle-rush/CommandLine.h"
#include "engine/core/Result.h"

/// Runs the game in a window; with --screenshot, N frames and a PNG of the last. The exit code: 0, or 1
/// when there is no display (or the build has no SDL) or the screenshot could not be written.
int RunDesktop(const CommandLine& options);
/// Whether the window can open here; fails with why not (no display, a build without SDL). Asked before the
/// data folder is touched, so a game that cannot run makes no folder, store, lock or screenshots folder.
engine::Result<void> CheckDesktop();
