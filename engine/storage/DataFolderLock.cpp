#include "engine/storage/DataFolderLock.h"

#include "engine/core/EngineProcessState.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine
{
namespace
{
/// The lock taken, let go when it goes.
struct HeldLock
{
    int fd = -1;
    HeldLock() = default;
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    ~HeldLock()
    {
        if (fd >= 0) close(fd);
    }
};

int& HeldDescriptor()
{
    static HeldLock& lock = ModuleState().Hold<HeldLock>();
    return lock.fd;
}
} // namespace

bool DataFolderLock::Acquire(const std::string& folder, std::string& error)
{
    Release();
    const std::string path = folder + "/" + FILE_NAME;
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A read-only folder still takes a lock on a lock file left there before.
    if (fd < 0 && (errno == EROFS || errno == EACCES)) fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
    {
        // A folder that cannot take the lock file cannot take the progress either; the store says so
        // itself, so a read-only folder still lets the game start.
        if (errno == EROFS || errno == EACCES || errno == ENOSPC || errno == ENOENT) return true;
        error = "cannot use the data folder " + folder + ": " + std::strerror(errno);
        return false;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0)
    {
        const int cause = errno;
        close(fd);
        if (cause == EWOULDBLOCK)
            error = "another copy of the game is running on the data folder " + folder +
                    "; close it first, or start this one with its own --data-dir";
        else
            error = "cannot lock the data folder " + folder + ": " + std::strerror(cause);
        return false;
    }
    HeldDescriptor() = fd;
    return true;
}

void DataFolderLock::Release()
{
    if (HeldDescriptor() < 0) return;
    close(HeldDescriptor());
    HeldDescriptor() = -1;
}

} // namespace engine
