#pragma once

struct CommandLine;

/// Plays the --replay file headless and returns the exit code: 0 when the run went as recorded, 1 when
/// the replay cannot be played here (its message says why) or its result differs from the recorded one.
int RunReplay(const CommandLine& options);
