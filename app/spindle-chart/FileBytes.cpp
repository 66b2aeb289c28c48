/*
 * Reads a whole file into memory, and replaces a whole file in one step. Reading checks kind and
 * size on the open descriptor, then reads until the end of the file. Writing fills a temporary
 * file, syncs and closes it, and then renames it; that order must stay, and TemporaryFile cleans
 * up when a step throws. System errors become a std::runtime_error that names the path.
 */
#include "app/spindle-chart/FileBytes.h"

#include "chart/LargeBlockAllocator.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace spindle_chart
{

namespace
{

constexpr size_t READ_STEP = 1 << 16;

// Takes the error number as a value, because later calls may change errno.
std::runtime_error FileError(const std::string& what, const std::filesystem::path& path, int error)
{
    return std::runtime_error(what + " " + path.string() + ": " + std::strerror(error));
}

/// Closes the descriptor and removes the temporary file unless the rename went through.
struct TemporaryFile
{
    // An empty path means there is no file to remove, and a descriptor of -1 that none is open.
    std::string path;
    int descriptor = -1;
    bool kept = false;

    ~TemporaryFile()
    {
        if (descriptor >= 0) ::close(descriptor);
        if (!kept && !path.empty()) ::unlink(path.c_str());
    }
};

} // namespace

std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& path)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) throw FileError("Cannot open", path, errno);
    // One buffer sized from the file, read into directly; a file that grows meanwhile is read on in steps.
    struct stat status
    {
    };
    // Asks the descriptor, not the path, so the file checked is the one that is read.
    if (::fstat(descriptor, &status) != 0)
    {
        // Saved first, since close may overwrite errno.
        const int error = errno;
        ::close(descriptor);
        throw FileError("Cannot read", path, error);
    }
    // A device or a pipe named as the chart would be read forever: only a regular file within the limit.
    if (!S_ISREG(status.st_mode) || static_cast<unsigned long long>(status.st_size) > MAX_INPUT_BYTES)
    {
        ::close(descriptor);
        throw std::runtime_error(path.string() +
                                 (S_ISDIR(status.st_mode) ? " is a folder, not a file"
                                  : S_ISREG(status.st_mode)
                                      ? " is larger than the limit of " + std::to_string(MAX_INPUT_BYTES) + " bytes"
                                      : " is not a regular file"));
    }
    std::vector<uint8_t> bytes;
    {
        // A large chart is tens of megabytes of fresh memory: huge pages fault it in far faster.
        bytes.reserve(static_cast<size_t>(status.st_size));
        // Has to stand between reserve and resize: resize is the first to touch the memory, and by
        // then the advice must be in place.
        Nuvari::Synth::BinaryContent::AdviseHugePages(bytes.data(), bytes.capacity());
        bytes.resize(static_cast<size_t>(status.st_size));
    }
    size_t filled = 0;
    for (;;)
    {
        // A read into no room returns 0 and would look like the end of the file. So a file of 100
        // bytes grows the buffer to 65636 once it is full, and the next read finds the real end.
        if (filled == bytes.size()) bytes.resize(bytes.size() + READ_STEP);
        const ssize_t count = ::read(descriptor, bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0)
        {
            const int error = errno;
            ::close(descriptor);
            throw FileError("Cannot read", path, error);
        }
        if (count == 0) break;
        filled += static_cast<size_t>(count);
        // Checked again because the file may have grown since fstat; exactly the limit still
        // passes.
        if (filled > MAX_INPUT_BYTES)
        {
            ::close(descriptor);
            throw std::runtime_error(path.string() + " is larger than the limit of " + std::to_string(MAX_INPUT_BYTES) +
                                     " bytes");
        }
    }
    ::close(descriptor);
    // Drops the unused tail of the last step.
    bytes.resize(filled);
    return bytes;
}

void WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes)
{
    TemporaryFile temporary;
    // Stays in the target's folder, since rename cannot cross file systems. mkstemp replaces the
    // six X in place.
    temporary.path = path.string() + ".tmp-XXXXXX";
    temporary.descriptor = ::mkstemp(temporary.path.data());
    if (temporary.descriptor < 0)
    {
        const int error = errno;
        // No file was created, so the destructor must have nothing to unlink.
        temporary.path.clear();
        throw FileError("Cannot create a file beside", path, error);
    }
    ::fchmod(temporary.descriptor, 0644);
    size_t written = 0;
    while (written < bytes.size())
    {
        const ssize_t count = ::write(temporary.descriptor, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) throw FileError("Cannot write", path, errno);
        // A write may take fewer bytes than asked, so the loop goes on from where it stopped.
        written += static_cast<size_t>(count);
    }
    // Without the sync, a crash after the rename could leave the new name on incomplete content.
    if (::fsync(temporary.descriptor) != 0) throw FileError("Cannot write", path, errno);
    const int descriptor = temporary.descriptor;
    // Given up before the close, so the destructor does not close it a second time if the close
    // fails.
    temporary.descriptor = -1;
    if (::close(descriptor) != 0) throw FileError("Cannot write", path, errno);
    if (::rename(temporary.path.c_str(), path.c_str()) != 0) throw FileError("Cannot replace", path, errno);
    // The temporary name is gone after the rename, so there is nothing left to remove.
    temporary.kept = true;
}

} // namespace spindle_chart
