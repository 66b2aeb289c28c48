/*
 * Reads whole files into memory and replaces files in one step, raising errors that carry the path
 * and the system's reason. Writing goes through a temporary file that is filled, flushed, closed
 * and only then renamed over the target. TemporaryFile cleans up on every early exit, so the steps
 * in between can simply throw.
 */
#include "app/spindle-chart/FileBytes.h"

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

// Takes the error number as an argument because building the text could change errno.
std::runtime_error FileError(const std::string& what, const std::filesystem::path& path, int error)
{
    return std::runtime_error(what + " " + path.string() + ": " + std::strerror(error));
}

/// Closes the descriptor and removes the temporary file unless the rename went through.
struct TemporaryFile
{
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
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) throw FileError("Cannot open", path, errno);
    std::vector<uint8_t> bytes;
    std::vector<uint8_t> buffer(1 << 16);
    size_t count = 0;
    while ((count = std::fread(buffer.data(), 1, buffer.size(), file)) > 0)
        bytes.insert(bytes.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(count));
    // fread returns 0 both at the end and on failure, so only ferror tells them apart. errno is
    // saved before fclose can overwrite it.
    const bool failed = std::ferror(file) != 0;
    const int error = errno;
    std::fclose(file);
    if (failed) throw FileError("Cannot read", path, error);
    return bytes;
}

void WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes)
{
    TemporaryFile temporary;
    temporary.path = path.string() + ".tmp-XXXXXX";
    // mkstemp replaces the X characters in place, so path afterwards holds the real name. Being in
    // the target's folder keeps the later rename within one file system.
    temporary.descriptor = ::mkstemp(temporary.path.data());
    if (temporary.descriptor < 0)
    {
        const int error = errno;
        // No file was created, so the destructor must have no name to remove.
        temporary.path.clear();
        throw FileError("Cannot create a file beside", path, error);
    }
    ::fchmod(temporary.descriptor, 0644);
    size_t written = 0;
    // write may take only part of the data, so the loop continues from where it stopped; a call
    // interrupted by a signal is repeated.
    while (written < bytes.size())
    {
        const ssize_t count = ::write(temporary.descriptor, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) throw FileError("Cannot write", path, errno);
        written += static_cast<size_t>(count);
    }
    // Flushed before the rename, so the target's name does not point to content that has yet to
    // reach the disk.
    if (::fsync(temporary.descriptor) != 0) throw FileError("Cannot write", path, errno);
    const int descriptor = temporary.descriptor;
    // Given up before closing, so that the destructor does not close the same descriptor again if
    // close fails.
    temporary.descriptor = -1;
    if (::close(descriptor) != 0) throw FileError("Cannot write", path, errno);
    if (::rename(temporary.path.c_str(), path.c_str()) != 0) throw FileError("Cannot replace", path, errno);
    temporary.kept = true;
}

} // namespace spindle_chart
