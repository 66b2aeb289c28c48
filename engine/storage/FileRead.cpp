#include "engine/storage/FileRead.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine
{
namespace
{
/// Closes the descriptor however the read ends.
struct Descriptor
{
    int fd;
    ~Descriptor()
    {
        if (fd >= 0) ::close(fd);
    }
};

Error TooLarge(const std::string& path, std::size_t maxBytes)
{
    return Fail(path + " is larger than the limit of " + std::to_string(maxBytes) + " bytes");
}
} // namespace

Result<std::string> ReadFileWithin(const std::string& path, std::size_t maxBytes)
{
    // Non-blocking, so that opening a pipe with no writer does not wait; a regular file ignores the flag.
    const Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (file.fd < 0) return Fail("cannot open " + path + ": " + std::strerror(errno));
    struct stat info
    {
    };
    if (::fstat(file.fd, &info) != 0) return Fail("cannot read " + path + ": " + std::strerror(errno));
    if (S_ISDIR(info.st_mode)) return Fail(path + " is a folder, not a file");
    if (!S_ISREG(info.st_mode)) return Fail(path + " is not a regular file");
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) return TooLarge(path, maxBytes);

    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t done = 0;
    // One byte of room past the size seen tells a file that grew since.
    bytes.resize(bytes.size() + 1);
    while (true)
    {
        const ssize_t n = ::read(file.fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Fail("cannot read " + path + ": " + std::strerror(errno));
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
        if (done > maxBytes) return TooLarge(path, maxBytes);
        if (done == bytes.size()) bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
    }
    bytes.resize(done);
    return bytes;
}

} // namespace engine
