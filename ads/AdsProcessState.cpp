/*
 * Keeps the ads' shared state in one object, built on first use, so one call resets it.
 */
#include "ads/AdsProcessState.h"

namespace ads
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
} // namespace ads
