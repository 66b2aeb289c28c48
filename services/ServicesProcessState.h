#pragma once

#include "engine/core/ProcessState.h"

namespace services
{
/// The services' process-wide state: the local SDK layers (remote configuration, messaging, attribution,
/// the analytics logs and their collector) and the start-up's ads hook.
engine::ProcessState& ModuleState();
/// The services back to how the process started them (for tests, with none of them running): the collector
/// stops and the SDK worker finishes its jobs first, so nothing answers into state that goes.
void ResetProcessState();
} // namespace services
