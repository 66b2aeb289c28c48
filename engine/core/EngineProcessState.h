#pragma once

#include "engine/core/ProcessState.h"

namespace engine
{
/// The engine's process-wide state, every area's (the data folder, the settings store, the logs' sinks,
/// the mixer, the tweens, ...). Inline, so that areas below the core hold their state here too.
inline ProcessState& ModuleState()
{
    static ProcessState state;
    return state;
}

/// The engine back to how the process started it (for tests, with no engine running).
inline void ResetProcessState()
{
    ModuleState().Reset();
}
} // namespace engine
