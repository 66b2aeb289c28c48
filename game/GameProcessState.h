#pragma once

#include "engine/core/ProcessState.h"

namespace game
{
/// The play scene's process-wide state: the actors' sounds and meshes, the scenery's and the enemies' random
/// draws, and the run trace.
engine::ProcessState& ModuleState();
/// The module back to how the process started it (for tests, with no engine running).
void ResetProcessState();
} // namespace game
