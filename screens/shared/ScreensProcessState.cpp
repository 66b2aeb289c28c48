/*
 * Makes the module's one state holder on first use and hands out that same one afterwards.
 */
#include "screens/shared/ScreensProcessState.h"

namespace screens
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
} // namespace screens
