/*
 * Resets the foundation module when a guard goes, but keeps the log settings found when it was
 * made.
 */
#include "foundation/Development.h"
#include "foundation/FoundationProcessState.h"
#include "foundation/PlatformLog.h"
#include "tests/support/ProcessStateGuard.h"

namespace
{
ProcessStateGuard::Restore Save()
{
    const bool activeLog = Development::isActiveLog;
    const engine::LogLevel level = PlatformLog::Level();
    return [=] {
        // The reset goes first, so it cannot overwrite the two values put back after it.
        foundation::ResetProcessState();
        PlatformLog::SetLevel(level);
        Development::SetActiveLog(activeLog);
    };
}

const bool ADDED = ProcessStateGuard::AddPart("foundation", Save);
} // namespace
