/*
 * Contributes the screens reset, run by a guard's destructor without saved values.
 */
#include "screens/shared/ScreensProcessState.h"
#include "tests/support/ProcessStateGuard.h"

namespace
{
const bool ADDED = ProcessStateGuard::AddPart("screens", [] { return [] { screens::ResetProcessState(); }; });
}
