/*
 * Sends each line to the installed sink, or to standard error with a level prefix when there is
 * none.
 */
#include "engine/core/Debug.h"

#include <cstdio>
#include <utility>

namespace engine
{
namespace
{
Debug::Sink& CurrentSink()
{
    static Debug::Sink sink;
    return sink;
}
} // namespace

void Debug::Write(LogLevel level, std::string_view message)
{
    if (const Sink& sink = CurrentSink())
    {
        sink(level, message);
        return;
    }
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    // The precision bounds the output, since a string_view need not end in a zero.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

void Debug::SetSink(Sink sink)
{
    CurrentSink() = std::move(sink);
}

} // namespace engine
