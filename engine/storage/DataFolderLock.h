#pragma once

#include <string>

namespace engine
{

/// Keeps one running game per data folder: each copy holds the progress in memory and writes all of it,
/// so a second copy on the same folder would overwrite the first one's results. The lock is an advisory
/// lock on a file in the folder, held until the process ends (a killed game frees it too).
class DataFolderLock
{
public:
    static constexpr const char* FILE_NAME = "spindle-rush.lock";

    /// Takes the lock of folder for the rest of the process. False, with error set to a message for the
    /// player that names the folder, when another running game holds it or the lock file cannot be made.
    static bool Acquire(const std::string& folder, std::string& error);
    /// Lets the lock go (for tests).
    static void Release();
};

} // namespace engine
