#pragma once

#include "engine/core/ProcessState.h"

namespace ads::network
{
/// The local ad network's process-wide state: the live network, its settings and the command line's part
/// of them.
engine::ProcessState& ModuleState();
/// The module back to how the process started it (for tests, with no engine running).
void ResetProcessState();
} // namespace ads::network
