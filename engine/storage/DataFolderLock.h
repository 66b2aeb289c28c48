#pragma once

#include "engine/core/Result.h"

#include <string>

namespace engine
{

/// Keeps one running game per data folder: each copy holds the progress in memory and writes all of it,
/// so a second copy on the same folder would overwrite the first one's results. The lock is an advisory
/// lock on the folder itself and on a lock file in it, held until the process ends (a killed game frees it
/// too): removing or replacing the lock file does not let a second copy in.
class DataFolderLock
{
public:
    static constexpr const char* FILE_NAME = "spindle-rush.lock";

    /// Takes the lock of folder for the rest of the process. An error, a message for the player that names
    /// the folder, when another running game holds it or the lock file cannot be made.
    static Result<void> Acquire(const std::string& folder);
    /// Lets the lock go (for tests).
    static void Release();
    /// Whether this process may write into folder: true for a folder it holds no lock on, and for the locked
    /// one while the lock still holds. A lock file removed or replaced by an unlocked one is made and locked
    /// again; false (logged once) when the folder was replaced or its lock file is now another process's.
    static bool MayWrite(const std::string& folder);
};

} // namespace engine
