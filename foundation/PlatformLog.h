#pragma once

#include "engine/log/EngineLog.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The game's one log: debug, info, warning and error lines to standard error and to `spindle-rush.log` in
/// `$XDG_STATE_HOME/spindle-rush` (`~/.local/state/spindle-rush`), or in `<data folder>/logs` when the session
/// chose its data folder (`--data-dir`). The file is opened on the first line written; when it cannot be
/// written the log says so once on standard error and goes on without it, so logging never fails the game.
/// Safe to call from any thread.
class PlatformLog
{
public:
    using Sink = std::function<void(engine::LogLevel level, std::string_view message)>;

    static constexpr const char* LOG_FOLDER = "logs";
    static constexpr const char* LOG_FILE = "spindle-rush.log";
    /// A log file bigger than this at start-up is moved aside to `spindle-rush.log.1`.
    static constexpr long long ROTATE_BYTES = 4LL * 1024 * 1024;

    /// What standard error shows of the lines that pass the level: all of them (the default), or only the
    /// lines the player has to see (the session's first line, failures the game cannot hide); the file and
    /// the sink keep every line either way.
    enum class Terminal
    {
        Everything,
        Attention,
    };

    static void Write(engine::LogLevel level, std::string_view message);
    /// A line for the player's attention: in the terminal whatever `SetTerminal` says.
    static void Tell(engine::LogLevel level, std::string_view message);
    static void Debug(std::string_view message) { Write(engine::LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(engine::LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(engine::LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(engine::LogLevel::Error, message); }

    /// Sends the engine layer's diagnostics (engine::EngineLog) into this log, so there is one log.
    static void CaptureEngineLog();

    /// Writes to `path` instead of the file in the data folder; an empty path goes back to the default.
    /// The file in use is closed; the next line opens the new one.
    static void SetFilePath(std::string path);
    /// The file the log writes to (or will, once a line is written).
    static std::string FilePath();
    /// Every later line also goes to sink (tests watch the log this way); an empty sink removes it. The
    /// sink runs under the log's lock and must not log itself.
    static void SetSink(Sink sink);
    /// Lines below `level` are dropped everywhere (file, standard error, sink); Info by default, so debug
    /// lines only come with --verbose, and --quiet keeps warnings and errors.
    static void SetLevel(engine::LogLevel level);
    static engine::LogLevel Level();
    static void SetTerminal(Terminal terminal);
    /// How many of the newest lines RecentLines can give.
    static constexpr std::size_t RECENT_LINES = 64;
    /// The newest `count` lines written (at most RECENT_LINES), oldest first, each "[level] message".
    static std::vector<std::string> RecentLines(std::size_t count);
    /// Standard error on or off (on by default); the file and the sink are not affected.
    static void SetEchoToStandardError(bool echo);
};
