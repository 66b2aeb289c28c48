/*
 * Holds the options' process-wide state in one static, built on first use.
 */
#include "options/OptionsProcessState.h"

namespace options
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
} // namespace options
