#pragma once

#include "chart/ChartLog.h"

namespace chart
{
/// The chart library's process-wide state, all of it: where its warnings go. The library uses nothing of
/// ours, so it keeps its state in this one struct of its own.
struct ProcessState
{
    Nuvari::ChartLog::Sink warningSink;
};

ProcessState& ModuleState();
/// The library back to how the process started it (for tests).
void ResetProcessState();
} // namespace chart
