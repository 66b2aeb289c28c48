/*
 * Filters diagnostics by the channel's switch and sends each kind to the matching platform log
 * level.
 */
#include "foundation/Development.h"

#include "foundation/PlatformLog.h"

void Development::Log(std::string_view text, LogType kind)
{
    if (!isActiveLog) return;
    // Compared as a number so that kinds above Exception, such as 5, still count as errors.
    const int value = static_cast<int>(kind);
    if (value == static_cast<int>(LogType::Log))
        PlatformLog::Info(text);
    else if (value == static_cast<int>(LogType::Warning))
        PlatformLog::Warning(text);
    else if (value == static_cast<int>(LogType::Error) || value >= static_cast<int>(LogType::Exception))
        PlatformLog::Error(text);
    // Assert, and negative kinds, are not written.
}
