/*
 * Builds the library's single state object on the first ModuleState() call.
 */
#include "chart/ChartProcessState.h"

namespace chart
{
ProcessState& ModuleState()
{
    static ProcessState state;
    return state;
}

void ResetProcessState()
{
    ModuleState() = ProcessState();
}
} // namespace chart
