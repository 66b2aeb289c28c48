#pragma once

#include <functional>
#include <string_view>

namespace engine
{

/// Ordered by weight: a log set to a level writes that level and the ones after it.
enum class LogLevel
{
    Debug,
    Info,
    Warning,
    Error
};

/// Where the engine layer writes its diagnostics. Standard error until the platform log takes over
/// through SetSink. Safe to call from any thread.
class EngineLog
{
public:
    using Sink = std::function<void(LogLevel level, std::string_view message)>;

    static void Write(LogLevel level, std::string_view message);
    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    /// Sends every later message to sink; an empty sink goes back to standard error.
    static void SetSink(Sink sink);
};

} // namespace engine
