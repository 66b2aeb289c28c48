/*
 * Reads, writes, lists and deletes files under the writable folder or at absolute paths, and
 * replaces saved files in one step. Operations that load, list, save, delete or test a file first
 * pass their path through Resolve, which yields the full path to work on or an error. Both save
 * methods end in WriteWhole, which drives one TempFile through Create, Write and RenameOver in
 * that order. The destructor of TempFile cleans up when that sequence stops early, and
 * RemoveStaleTempFiles collects what a killed process left behind. No state is kept here between
 * calls.
 */
#include "songs/FileUtilities.h"

#include "engine/core/Result.h"
#include "engine/log/EngineLog.h"
#include "engine/storage/DataFolder.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace Nuvari::Utils
{
namespace
{
namespace fs = std::filesystem;

// The text of a path fit for a log line: control bytes (a NUL among them) written as \xNN.
std::string Printable(std::string_view text)
{
    std::string out;
    for (unsigned char c : text)
    {
        // The unsigned type matters: bytes from 0x80 up, as in UTF-8 names, pass unchanged, where
        // a signed char would be negative and get escaped.
        if (c >= 0x20 && c != 0x7f)
        {
            out += static_cast<char>(c);
            continue;
        }
        // An escape takes four characters and the closing NUL, so eight bytes are enough; a line
        // feed comes out as \x0a.
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
        out += escaped;
    }
    return out;
}

void LogRefused(std::string_view path, const std::string& reason)
{
    engine::EngineLog::Error("Refused the path \"" + Printable(path) + "\": " + reason);
}

// The path an operation works on, or why there is none: an empty path, or a refused one (logged).
engine::Result<std::string> Resolve(const std::string& filePath, bool isAbsolutePath)
{
    if (filePath.empty()) return engine::Fail("no path given");
    std::string reason;
    if (isAbsolutePath)
    {
        // The file system would stop reading the path at a NUL and reach another file.
        if (filePath.find('\0') == std::string::npos) return filePath;
        reason = "it contains a NUL byte";
    }
    else if (auto safe = FileUtilities::IsSafeRelativePath(filePath))
        return engine::DataFolder::Get() + "/" + filePath;
    else
        reason = safe.ErrorText();
    // An empty path has returned above without a log line, so just real refusals are logged.
    LogRefused(filePath, reason);
    return engine::Fail("refused the path \"" + Printable(filePath) + "\": " + reason);
}

// "Cannot write /path: No space left on device", from the errno of the call that just failed.
engine::Error ErrnoError(const std::string& what, const fs::path& path)
{
    return engine::Fail(what + " " + path.string() + ": " + std::generic_category().message(errno));
}

// A temporary file that is removed unless it was renamed into place.
constexpr std::string_view TEMP_MARK = ".tmp-";
constexpr std::size_t TEMP_SUFFIX_LENGTH = 6; // mkstemp's XXXXXX

// Whether name is one of TempFile's: "." + target name + ".tmp-" + six characters.
bool IsTempFileName(std::string_view name)
{
    // The 2 stands for the leading dot and at least one character of target name. This check also
    // keeps the subtraction below from wrapping around.
    if (!name.starts_with('.') || name.size() < 2 + TEMP_MARK.size() + TEMP_SUFFIX_LENGTH) return false;
    // For ".song.mp3.tmp-a1B2c3" the size is 20, so mark is 20 - 6 - 5 = 9, the index right after
    // ".song.mp3".
    const std::size_t mark = name.size() - TEMP_SUFFIX_LENGTH - TEMP_MARK.size();
    if (name.substr(mark, TEMP_MARK.size()) != TEMP_MARK) return false;
    // The cast keeps bytes above 0x7f from reaching isalnum as negative values, which is undefined
    // behaviour.
    return std::all_of(name.end() - TEMP_SUFFIX_LENGTH, name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// Owns one temporary file and its descriptor. Call Create, Write and RenameOver once each and in
// that order; until the rename succeeds, destruction deletes the file. Copying is disabled because
// two owners would close and unlink the same file.
class TempFile
{
public:
    TempFile() = default;
    ~TempFile()
    {
        if (m_fd >= 0) close(m_fd);
        if (!m_path.empty() && !m_committed) unlink(m_path.c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    engine::Result<void> Create(const fs::path& target)
    {
        // Hidden, beside the target (a rename only replaces atomically within one file system).
        std::string name = ".";
        name += target.filename().string();
        name += TEMP_MARK;
        name += std::string(TEMP_SUFFIX_LENGTH, 'X');
        std::string path = (target.parent_path() / name).string();
        // mkstemp replaces the X characters inside path itself, so the real name is known only
        // after this call. m_path is set after success, which leaves the destructor nothing to
        // unlink when creation fails.
        m_fd = mkstemp(path.data());
        if (m_fd < 0) return ErrnoError("Cannot create a temporary file", path);
        m_path = std::move(path);
        return engine::Ok();
    }
    engine::Result<void> Write(std::span<const std::uint8_t> bytes)
    {
        std::size_t done = 0;
        while (done < bytes.size())
        {
            // write may take fewer bytes than asked, so the loop resumes at done; a call
            // interrupted by a signal is simply repeated. Empty input skips the loop and yields an
            // empty file.
            ssize_t n = write(m_fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return ErrnoError("Cannot write", m_path);
            done += static_cast<std::size_t>(n);
        }
        // The data must be on disk before the rename makes it the file.
        if (fchmod(m_fd, 0644) != 0 || fsync(m_fd) != 0) return ErrnoError("Cannot flush", m_path);
        int fd = m_fd;
        // Forgotten before close is checked, so the destructor does not close the same number
        // again, which by then could belong to another file.
        m_fd = -1;
        if (close(fd) != 0) return ErrnoError("Cannot close", m_path);
        return engine::Ok();
    }
    engine::Result<void> RenameOver(const fs::path& target)
    {
        if (std::rename(m_path.c_str(), target.c_str()) != 0) return ErrnoError("Cannot replace", target);
        // From here the temporary name no longer exists, and the destructor must not unlink it.
        // The folder flush below is best effort: its failure is not reported, since the new file
        // is already in place.
        m_committed = true;
        // Flushing the folder makes the rename itself survive a power loss.
        int dir = open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
        if (dir >= 0)
        {
            fsync(dir);
            close(dir);
        }
        return engine::Ok();
    }

private:
    std::string m_path;
    int m_fd = -1;
    bool m_committed = false;
};

// Makes the parent folder, then writes through a TempFile made beside the target. temp is a local,
// so leaving before the rename removes the partial file and the old target stays untouched. On
// success the path is returned as it was passed in.
engine::Result<std::string> WriteWhole(std::span<const std::uint8_t> bytes, const std::string& path)
{
    fs::path target(path);
    std::error_code ec;
    // create_directories also returns false when the folder is already there, so only a set ec
    // means failure.
    if (target.has_parent_path() && !fs::create_directories(target.parent_path(), ec) && ec)
        return engine::Fail("Cannot create the folder " + target.parent_path().string() + ": " + ec.message());
    const fs::path absolute = fs::absolute(target, ec);
    if (ec) return engine::Fail("Cannot resolve " + path + ": " + ec.message());
    TempFile temp;
    SPINDLE_TRY(temp.Create(absolute));
    SPINDLE_TRY(temp.Write(bytes));
    SPINDLE_TRY(temp.RenameOver(target));
    return path;
}
} // namespace

std::string FileUtilities::GetWritableFolder()
{
    return engine::DataFolder::Get();
}

std::string FileUtilities::GetWritablePath(const std::string& relativeFilePath)
{
    // Resolve treats an empty path as an error, so the folder itself is answered here, with a
    // trailing slash that GetWritableFolder does not give.
    if (relativeFilePath.empty()) return GetWritableFolder() + "/";
    return Resolve(relativeFilePath, false).ValueOr(std::string());
}

engine::Result<void> FileUtilities::CreateDirectory(const std::string& folder)
{
    // An empty name means the writable folder itself and counts as success, where Resolve would
    // report an error.
    if (folder.empty())
    {
        GetWritableFolder();
        return engine::Ok();
    }
    auto path = Resolve(folder, false);
    if (!path) return engine::Fail(path);
    std::error_code ec;
    if (!fs::create_directories(*path, ec) && ec)
        return engine::Fail("Cannot create the folder " + *path + ": " + ec.message());
    return engine::Ok();
}

engine::Result<FileUtilities::Bytes> FileUtilities::LoadFile(const std::string& filePath, bool isAbsolutePath)
{
    auto path = Resolve(filePath, isAbsolutePath);
    if (!path) return engine::Fail(path);
    std::error_code ec;
    if (!fs::is_regular_file(*path, ec)) return engine::Fail("no file " + *path);
    const std::uintmax_t size = fs::file_size(*path, ec);
    if (ec) return engine::Fail("Cannot read " + *path + ": " + ec.message());
    std::ifstream in(*path, std::ios::binary);
    if (!in) return ErrnoError("Cannot open", *path);
    Bytes bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The buffer was sized from file_size, so a file that shrank in between gives a short read and
    // an error instead of a tail of zeros.
    if (in.gcount() != static_cast<std::streamsize>(bytes.size())) return ErrnoError("Cannot read", *path);
    return bytes;
}

engine::Result<std::vector<std::string>> FileUtilities::GetFiles(const std::string& directoryPath, bool isAbsolutePath)
{
    auto path = Resolve(directoryPath, isAbsolutePath);
    if (!path) return engine::Fail(path);
    std::error_code ec;
    if (!fs::is_directory(*path, ec)) return engine::Fail("no folder " + *path);
    std::vector<std::string> files;
    // A failed increment sets ec and ends the loop, so the check after it tells a broken listing
    // from a finished one.
    for (fs::directory_iterator it(*path, ec), end; !ec && it != end; it.increment(ec))
    {
        // Kept apart from ec, so that one entry whose type cannot be read is skipped without
        // ending the listing.
        std::error_code typeError;
        if (it->is_regular_file(typeError)) files.push_back(it->path().string());
    }
    if (ec) return engine::Fail("Cannot list the folder " + *path + ": " + ec.message());
    std::sort(files.begin(), files.end());
    return files;
}

// Asking has a side effect: a missing parent folder is created, so a later write finds it. If that
// fails, a warning is logged and the answer is false.
bool FileUtilities::IsFileExist(const std::string& filePath, bool isAbsolutePath)
{
    auto path = Resolve(filePath, isAbsolutePath);
    if (!path) return false;
    fs::path file(*path);
    std::error_code ec;
    if (file.has_parent_path() && !fs::exists(file.parent_path(), ec))
    {
        fs::create_directories(file.parent_path(), ec);
        if (ec) engine::EngineLog::Warning("Cannot create " + file.parent_path().string() + ": " + ec.message());
    }
    return fs::is_regular_file(file, ec);
}

engine::Result<std::string> FileUtilities::SaveFile(std::span<const std::uint8_t> bytes, const std::string& filePath,
                                                    bool isAbsolutePath, bool /*isSaveResource*/)
{
    auto path = Resolve(filePath, isAbsolutePath);
    if (!path) return engine::Fail(path);
    return WriteWhole(bytes, *path);
}

engine::Result<std::string> FileUtilities::SaveFileOtherThread(std::span<const std::uint8_t> bytes,
                                                               const std::string& filePath)
{
    // A relative path would need the writable folder, which this thread must not ask for.
    if (!filePath.empty() && filePath.front() != '/')
    {
        LogRefused(filePath, "an absolute path is needed here");
        return engine::Fail("refused the path \"" + Printable(filePath) + "\": an absolute path is needed here");
    }
    // With true, Resolve does not touch DataFolder and just checks for emptiness and NUL bytes.
    auto path = Resolve(filePath, true);
    if (!path) return engine::Fail(path);
    return WriteWhole(bytes, *path);
}

bool FileUtilities::DeleteFile(const std::string& filePath, bool isAbsolutePath)
{
    auto path = Resolve(filePath, isAbsolutePath);
    std::error_code ec;
    // symlink_status looks at the link itself, so a link whose target is gone still counts as
    // present and can be deleted.
    if (!path || !fs::exists(fs::symlink_status(*path, ec))) return false;
    if (fs::remove(*path, ec)) return true;
    if (ec) engine::EngineLog::Warning("Cannot delete " + *path + ": " + ec.message());
    return false;
}

// The folder is used as given, without Resolve, and subfolders are not entered. A folder that
// cannot be opened gives 0.
int FileUtilities::RemoveStaleTempFiles(const std::string& folder)
{
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    {
        const std::string name = it->path().filename().string();
        // Both the name pattern and the type must match, so a folder with such a name stays.
        if (!IsTempFileName(name) || !it->is_regular_file(ec)) continue;
        std::error_code removeError;
        if (fs::remove(it->path(), removeError))
            ++removed;
        else if (removeError)
            engine::EngineLog::Warning("Cannot remove the stale file " + it->path().string() + ": " +
                                       removeError.message());
    }
    if (removed > 0)
        engine::EngineLog::Warning("Removed " + std::to_string(removed) + " unfinished save file(s) from " + folder);
    return removed;
}

engine::Result<void> FileUtilities::IsSafeRelativePath(std::string_view relativePath)
{
    return engine::DataFolder::IsSafeRelativePath(relativePath);
}

engine::Result<void> FileUtilities::IsSafeFileName(std::string_view name)
{
    return engine::DataFolder::IsSafeFileName(name);
}

} // namespace Nuvari::Utils
