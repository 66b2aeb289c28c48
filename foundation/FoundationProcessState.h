#pragma once

#include "engine/core/ProcessState.h"

namespace foundation
{
/// The foundation's process-wide state: the platform log and the main-thread queue.
engine::ProcessState& ModuleState();
/// The module back to how the process started it (for tests, with no engine running).
void ResetProcessState();
} // namespace foundation
