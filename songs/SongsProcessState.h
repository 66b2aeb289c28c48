#pragma once

#include "engine/core/ProcessState.h"

namespace songs
{
/// The songs' process-wide state: the run's song server, the downloader's request factory and the numbers
/// the progress gives its assets.
engine::ProcessState& ModuleState();
/// The module back to how the process started it (for tests, with no engine running).
void ResetProcessState();
} // namespace songs
