/*
 * Keeps one shared state object, built on first use and reset in place.
 */
#include "foundation/FoundationProcessState.h"

namespace foundation
{
engine::ProcessState& ModuleState()
{
    static engine::ProcessState state;
    return state;
}

void ResetProcessState()
{
    ModuleState().Reset();
}
} // namespace foundation
