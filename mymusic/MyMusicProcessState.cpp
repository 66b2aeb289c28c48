/*
 * Holds the module's state in a function-local static, built on first use.
 */
#include "mymusic/MyMusicProcessState.h"

namespace mymusic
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
} // namespace mymusic
