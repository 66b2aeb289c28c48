/*
 * Hooks the engine's process reset into the guard, apart from its saved values.
 */
#include "engine/core/EngineProcessState.h"
#include "tests/support/ProcessStateGuard.h"

namespace
{
const bool ADDED = ProcessStateGuard::AddPart("engine", [] { return [] { engine::ResetProcessState(); }; });
}
