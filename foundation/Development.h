#pragma once

#include <atomic>
#include <string_view>

/// The platform's log kinds, as Development::Log takes them.
enum class LogType : int
{
    Error = 0,
    Assert = 1,
    Warning = 2,
    Log = 3,
    Exception = 4,
};

/// The switchable diagnostics channel of the advertising, start-up and remote-configuration code. On at
/// start; the start-up settings switch it. Lines go to the platform log.
class Development
{
public:
    static inline std::atomic<bool> isActiveLog{true};

    static void SetActiveLog(bool isActive) { isActiveLog = isActive; }
    /// Writes text at the level of kind: Log as info, Warning as warning, Error and Exception (and any
    /// kind above) as error; Assert not at all. Nothing while the channel is off.
    static void Log(std::string_view text, LogType kind = LogType::Log);
};
