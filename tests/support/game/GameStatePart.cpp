/*
 * Lets a guard reset the game module's process state as it goes.
 */
#include "game/GameProcessState.h"
#include "tests/support/ProcessStateGuard.h"

namespace
{
const bool ADDED = ProcessStateGuard::AddPart("game", [] { return [] { game::ResetProcessState(); }; });
}
