#pragma once

#include "engine/core/ProcessState.h"

namespace ads
{
/// The ads' process-wide state: the mediation's instance and provider factory, and the ad trace's writer.
engine::ProcessState& ModuleState();
/// The module back to how the process started it (for tests, with no engine running).
void ResetProcessState();
} // namespace ads
