/*
 * Keeps one process state, built on first use, and resets it on request.
 */
#include "ads/network/AdNetworkProcessState.h"

namespace ads::network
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
} // namespace ads::network
