/*
 * Holds one sink shared by the whole process; setting an empty function brings back the standard
 * error output.
 */
#include "chart/ChartLog.h"

#include <iostream>
#include <utility>

namespace Nuvari
{

namespace
{

ChartLog::Sink& CurrentSink()
{
    static ChartLog::Sink sink;
    return sink;
}

} // namespace

void ChartLog::SetWarningSink(Sink sink)
{
    CurrentSink() = std::move(sink);
}

void ChartLog::Warning(std::string_view text)
{
    if (const Sink& sink = CurrentSink())
        sink(text);
    else
        std::cerr << "warning: " << text << '\n';
}

} // namespace Nuvari
