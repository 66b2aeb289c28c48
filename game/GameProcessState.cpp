#include "game/GameProcessState.h"

#include "game/RunTrace.h"

namespace game
{
engine::ProcessState& ModuleState()
{
    static engine::ProcessState state;
    return state;
}

void ResetProcessState()
{
    // The trace's file and observer are fields of its own class, which its specification fixes.
    RunTrace::SetObserver({});
    RunTrace::Close();
    ModuleState().Reset();
}
} // namespace game
