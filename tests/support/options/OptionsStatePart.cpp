/*
 * Supplies the options reset to the guard; its save step captures nothing.
 */
#include "options/OptionsProcessState.h"
#include "tests/support/ProcessStateGuard.h"

namespace
{
const bool ADDED = ProcessStateGuard::AddPart("options", [] { return [] { options::ResetProcessState(); }; });
}
