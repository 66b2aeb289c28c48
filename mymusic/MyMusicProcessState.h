#pragma once

#include "engine/core/ProcessState.h"

namespace mymusic
{
/// The player's own music's process-wide state: the imported song chosen to play.
engine::ProcessState& ModuleState();
/// The module back to how the process started it (for tests).
void ResetProcessState();
} // namespace mymusic
