/*
 * Hands each warning to the sink held in the process state, or to standard error while that sink
 * is empty.
 */
#include "chart/ChartLog.h"

#include "chart/ChartProcessState.h"

#include <iostream>
#include <utility>

namespace Nuvari
{

void ChartLog::SetWarningSink(Sink sink)
{
    chart::ModuleState().warningSink = std::move(sink);
}

void ChartLog::Warning(std::string_view text)
{
    if (const Sink& sink = chart::ModuleState().warningSink)
        sink(text);
    else
        std::cerr << "warning: " << text << '\n';
}

} // namespace Nuvari
