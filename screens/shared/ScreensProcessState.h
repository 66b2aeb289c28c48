#pragma once

#include "engine/core/ProcessState.h"

namespace screens
{
/// The pages' process-wide state: the menu's sound effects and the result page's random draws.
engine::ProcessState& ModuleState();
/// The module back to how the process started it (for tests, with no engine running).
void ResetProcessState();
} // namespace screens
