#include "engine/log/EngineLog.h"

#include "engine/core/EngineProcessState.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace engine
{
namespace
{
struct LogState
{
    std::mutex mutex;
    EngineLog::Sink sink;
};

LogState& State()
{
    static LogState& state = ModuleState().Hold<LogState>();
    return state;
}

const char* LevelName(LogLevel level)
{
    switch (level)
    {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "log";
}
} // namespace

void EngineLog::Write(LogLevel level, std::string_view message)
{
    auto& state = State();
    // One lock for both paths keeps lines from different threads whole.
    std::lock_guard lock(state.mutex);
    if (state.sink)
    {
        state.sink(level, message);
        return;
    }
    // Without the game's log, nobody asked for debug lines.
    if (level == LogLevel::Debug) return;
    std::fprintf(stderr, "[engine %s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

void EngineLog::SetSink(Sink sink)
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.sink = std::move(sink);
}

} // namespace engine
