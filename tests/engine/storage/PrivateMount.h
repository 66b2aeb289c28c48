#pragma once

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

/// Runs a check in a child process that has a mount namespace of its own, where a folder can be made
/// read-only or small enough to fill, as a player's disk can be, without touching the machine's mounts
/// and also for root (whom file permissions do not stop). As a plain user it maps itself to root in a user
/// namespace first. The child's exit code comes back; UNSUPPORTED when the system allows neither.
namespace PrivateMount
{
constexpr int UNSUPPORTED = 77;

inline bool WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path);
    out << text;
    return static_cast<bool>(out);
}

inline bool EnterNamespace()
{
    if (unshare(CLONE_NEWNS) != 0)
    {
        const std::string uid = std::to_string(getuid());
        const std::string gid = std::to_string(getgid());
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        WriteFile("/proc/self/setgroups", "deny");
        if (!WriteFile("/proc/self/uid_map", "0 " + uid + " 1") || !WriteFile("/proc/self/gid_map", "0 " + gid + " 1"))
            return false;
    }
    // Mounts made here stay here.
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

/// folder becomes read-only (a bind mount of itself).
inline bool MakeReadOnly(const std::string& folder)
{
    return mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
           mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

/// A fresh file system of `bytes` over folder.
inline bool MountSmall(const std::string& folder, std::size_t bytes)
{
    const std::string options = "size=" + std::to_string(bytes);
    return mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

/// Fills the file system of folder until a write fails.
inline void Fill(const std::string& folder)
{
    const int fd = open((folder + "/filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    static const char block[4096] = {};
    while (fd >= 0 && write(fd, block, sizeof block) > 0)
    {
    }
    if (fd >= 0) close(fd);
}

inline int Run(const std::function<int()>& check)
{
    const pid_t child = fork();
    if (child == 0) _exit(EnterNamespace() ? check() : UNSUPPORTED);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}
} // namespace PrivateMount
