#pragma once

#include <functional>
#include <string_view>

namespace engine
{

enum class LogLevel
{
    Info,
    Warning,
    Error
};

/// The platform's debug log: plain, warning and error lines, to standard error unless a sink is set.
class Debug
{
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Log(std::string_view message) { Write(LogLevel::Info, message); }
    static void LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void LogError(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);
    /// Sends every line to `sink` instead (tests capture the log this way); an empty sink restores stderr.
    static void SetSink(Sink sink);
};

} // namespace engine
