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
    // The trace keeps its file and observer as fields of its own class, so they are reset through it.
    RunTrace::SetObserver({});
    RunTrace::Close();
    ModuleState().Reset();
}
} // namespace game
