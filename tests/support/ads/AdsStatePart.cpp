/*
 * Registers the ads reset to run when a guard goes, saving nothing.
 */
#include "ads/AdsProcessState.h"
#include "tests/support/ProcessStateGuard.h"

namespace
{
const bool ADDED = ProcessStateGuard::AddPart("ads", [] { return [] { ads::ResetProcessState(); }; });
}
