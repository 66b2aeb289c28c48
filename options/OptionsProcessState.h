#pragma once

#include "engine/core/ProcessState.h"

namespace options
{
/// The options' process-wide state: the options once read from the store, the key of an unreadable copy
/// kept, and whether the desktop asks for reduced motion.
engine::ProcessState& ModuleState();
/// The options back to how the process started them (for tests): read from the store again on next use.
void ResetProcessState();
} // namespace options
