#include "foundation/PlatformLog.h"

#include "engine/storage/DataFolder.h"
#include "engine/time/TimeText.h"
#include "foundation/FoundationProcessState.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>

namespace
{
namespace fs = std::filesystem;

struct LogState
{
    std::mutex mutex;
    std::string path; // empty until resolved: then the chosen file or the default one in the data folder
    std::ofstream file;
    bool opened = false; // an attempt was made; a failed one is not repeated
    bool echo = true;
    PlatformLog::Terminal terminal = PlatformLog::Terminal::Everything;
    engine::LogLevel level = engine::LogLevel::Info;
    PlatformLog::Sink sink;
    std::deque<std::string> recent; // the newest lines, for the developer console
};

LogState& State()
{
    static LogState& state = foundation::ModuleState().Hold<LogState>();
    return state;
}

const char* LevelName(engine::LogLevel level)
{
    switch (level)
    {
    case engine::LogLevel::Debug: return "debug";
    case engine::LogLevel::Info: return "info";
    case engine::LogLevel::Warning: return "warning";
    case engine::LogLevel::Error: return "error";
    }
    return "log";
}

// The file the log goes to. The default one is resolved once, outside the lock: the data folder reports
// its own problems through the engine log, which may be routed back into this log.
std::string ResolvedPath(LogState& state)
{
    {
        std::lock_guard lock(state.mutex);
        if (!state.path.empty()) return state.path;
    }
    // A data folder chosen for the session keeps its log with it; otherwise logs go where the desktop keeps
    // state, apart from the player's progress and songs.
    const fs::path folder = engine::DataFolder::IsChosen()
                                ? fs::path(engine::DataFolder::Get()) / PlatformLog::LOG_FOLDER
                                : fs::path(engine::DataFolder::StateFolder());
    std::string path = (folder / PlatformLog::LOG_FILE).string();
    std::lock_guard lock(state.mutex);
    if (state.path.empty()) state.path = path;
    return state.path;
}

void OpenLocked(LogState& state)
{
    state.opened = true;
    std::error_code ec;
    const fs::path file(state.path);
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    const auto size = fs::file_size(file, ec);
    if (!ec && static_cast<long long>(size) > PlatformLog::ROTATE_BYTES)
        fs::rename(file, fs::path(state.path + ".1"), ec);
    state.file.open(file, std::ios::app);
    if (!state.file)
        std::fprintf(stderr, "[warning] the log file %s cannot be written; logging to standard error only\n",
                     state.path.c_str());
}

void WriteLine(engine::LogLevel level, std::string_view message, bool attention)
{
    auto& state = State();
    {
        std::lock_guard lock(state.mutex);
        if (level < state.level) return;
    }
    ResolvedPath(state);
    std::lock_guard lock(state.mutex);
    if (!state.opened) OpenLocked(state);
    const char* name = LevelName(level);
    if (state.echo && (attention || state.terminal == PlatformLog::Terminal::Everything))
        std::fprintf(stderr, "[%s] %.*s\n", name, static_cast<int>(message.size()), message.data());
    if (state.file)
    {
        state.file << engine::UtcText(engine::TimeForm::LogLine) << " [" << name << "] " << message << '\n';
        state.file.flush();
    }
    if (state.sink) state.sink(level, message);
    state.recent.push_back(std::string("[") + name + "] " + std::string(message));
    if (state.recent.size() > PlatformLog::RECENT_LINES) state.recent.pop_front();
}
} // namespace

std::vector<std::string> PlatformLog::RecentLines(std::size_t count)
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    const std::size_t take = std::min(count, state.recent.size());
    return {state.recent.end() - static_cast<std::ptrdiff_t>(take), state.recent.end()};
}

void PlatformLog::Write(engine::LogLevel level, std::string_view message)
{
    WriteLine(level, message, false);
}

void PlatformLog::Tell(engine::LogLevel level, std::string_view message)
{
    WriteLine(level, message, true);
}

void PlatformLog::CaptureEngineLog()
{
    // Resolve the file first, while the engine log is not yet routed here.
    ResolvedPath(State());
    // The engine layer warns of what the machine lacks (sound, fonts, a writable store): the player's business.
    engine::EngineLog::SetSink([](engine::LogLevel level, std::string_view message) {
        WriteLine(level, message, level >= engine::LogLevel::Warning);
    });
}

void PlatformLog::SetFilePath(std::string path)
{
    auto& state = State();
    {
        std::lock_guard lock(state.mutex);
        state.path = std::move(path);
        state.file.close();
        state.file.clear();
        state.opened = false;
    }
    // The default file is resolved here, not from inside a later line: the engine log, routed into this
    // log, may be the one writing that line.
    ResolvedPath(state);
}

std::string PlatformLog::FilePath()
{
    return ResolvedPath(State());
}

void PlatformLog::SetSink(Sink sink)
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.sink = std::move(sink);
}

void PlatformLog::SetLevel(engine::LogLevel level)
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.level = level;
}

engine::LogLevel PlatformLog::Level()
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.level;
}

void PlatformLog::SetTerminal(Terminal terminal)
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.terminal = terminal;
}

void PlatformLog::SetEchoToStandardError(bool echo)
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.echo = echo;
}
