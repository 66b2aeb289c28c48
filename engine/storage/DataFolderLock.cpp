#include "engine/storage/DataFolderLock.h"

#include "engine/core/EngineProcessState.h"
#include "engine/log/EngineLog.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine
{
namespace
{
void CloseFd(int& fd)
{
    if (fd >= 0) close(fd);
    fd = -1;
}

/// The locks taken, let go when they go.
struct HeldLock
{
    std::mutex mutex; // the store writes from any thread
    std::string folder;
    int folderFd = -1;
    int fileFd = -1;
    bool lost = false;
    HeldLock() = default;
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    ~HeldLock()
    {
        CloseFd(fileFd);
        CloseFd(folderFd);
    }
};

HeldLock& Held()
{
    static HeldLock& held = ModuleState().Hold<HeldLock>();
    return held;
}

// Failures that leave nothing to protect: the folder cannot take the progress either, and the store says
// so itself, so a read-only or full folder still lets the game start.
bool NothingToLock(int error)
{
    return error == EROFS || error == EACCES || error == ENOSPC || error == ENOENT;
}

bool SameFile(int fd, const std::string& path)
{
    struct stat open
    {
    };
    struct stat named
    {
    };
    return fstat(fd, &open) == 0 && stat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

std::string HeldElsewhere(const std::string& folder)
{
    return "another copy of the game is running on the data folder " + folder +
           "; close it first, or start this one with its own --data-dir";
}

/// Opens and locks the lock file at path: the descriptor, -1 with errno set, or -2 when another process holds it.
int LockFile(const std::string& path)
{
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A read-only folder still takes a lock on a lock file left there before.
    if (fd < 0 && (errno == EROFS || errno == EACCES)) fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
    const int cause = errno;
    close(fd);
    errno = cause;
    return cause == EWOULDBLOCK ? -2 : -1;
}

/// Whether the lock still holds, else why not (a lock file gone or replaced by a free one is locked again).
Result<void> CheckLocked(HeldLock& held)
{
    if (!SameFile(held.folderFd, held.folder)) return Fail("the folder was moved or replaced");
    const std::string path = held.folder + "/" + DataFolderLock::FILE_NAME;
    if (held.fileFd < 0 || SameFile(held.fileFd, path)) return Ok();
    const int fd = LockFile(path);
    if (fd == -2) return Fail("its lock file was replaced by another copy's");
    // A folder that cannot take a lock file any more still holds the folder's own lock.
    if (fd >= 0)
    {
        CloseFd(held.fileFd);
        held.fileFd = fd;
        EngineLog::Warning("The lock file of the data folder " + held.folder +
                           " was removed or replaced; made it again");
    }
    return Ok();
}
} // namespace

Result<void> DataFolderLock::Acquire(const std::string& folder)
{
    Release();
    HeldLock& held = Held();
    std::lock_guard guard(held.mutex);
    // The folder itself is locked: its lock file can be removed, the folder cannot while it is open.
    int folderFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0)
    {
        if (NothingToLock(errno)) return Ok();
        return Fail("cannot use the data folder " + folder + ": " + std::strerror(errno));
    }
    if (flock(folderFd, LOCK_EX | LOCK_NB) != 0)
    {
        const int cause = errno;
        close(folderFd);
        return Fail(cause == EWOULDBLOCK ? HeldElsewhere(folder)
                                         : "cannot lock the data folder " + folder + ": " + std::strerror(cause));
    }
    // The lock file too, for a copy of an earlier version that looks only at it.
    const int fileFd = LockFile(folder + "/" + FILE_NAME);
    if (fileFd < 0 && (fileFd == -2 || !NothingToLock(errno)))
    {
        const std::string why =
            fileFd == -2 ? HeldElsewhere(folder) : "cannot use the data folder " + folder + ": " + std::strerror(errno);
        close(folderFd);
        return Fail(why);
    }
    held.folder = folder;
    held.folderFd = folderFd;
    held.fileFd = fileFd;
    held.lost = false;
    return Ok();
}

void DataFolderLock::Release()
{
    HeldLock& held = Held();
    std::lock_guard guard(held.mutex);
    CloseFd(held.fileFd);
    CloseFd(held.folderFd);
    held.folder.clear();
    held.lost = false;
}

bool DataFolderLock::MayWrite(const std::string& folder)
{
    HeldLock& held = Held();
    std::lock_guard guard(held.mutex);
    if (held.folderFd < 0 || folder != held.folder) return true;
    if (held.lost) return false;
    const Result<void> locked = CheckLocked(held);
    if (locked) return true;
    held.lost = true;
    EngineLog::Error("The data folder " + held.folder + " is no longer this game's alone (" + locked.ErrorText() +
                     "); nothing more is written to it, and changes are kept in memory until the game ends");
    return false;
}

} // namespace engine
