/*
 * Adds the ad network's own reset to the guard, with no saved values.
 */
#include "ads/network/AdNetworkProcessState.h"
#include "tests/support/ProcessStateGuard.h"

namespace
{
const bool ADDED = ProcessStateGuard::AddPart("ads/network", [] { return [] { ads::network::ResetProcessState(); }; });
}
