/*
 * Makes a departing guard reset the chart module; no value is carried over.
 */
#include "chart/ChartProcessState.h"
#include "tests/support/ProcessStateGuard.h"

namespace
{
const bool ADDED = ProcessStateGuard::AddPart("chart", [] { return [] { chart::ResetProcessState(); }; });
}
