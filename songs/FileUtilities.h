#pragma once

#include "engine/core/Result.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Nuvari::Utils
{

/// Files in the game's writable folder. A relative path is taken under the writable folder and must
/// stay inside it; an absolute path is used unchanged. Operations answer none or false for an empty
/// path and for a path they refuse (refusals are logged); the operations that hand something back
/// report every failure, a refused path and a failed read or write alike, as the error of their Result.
class FileUtilities
{
public:
    using Bytes = std::vector<std::uint8_t>;

    /// The writable folder, without a trailing separator.
    static std::string GetWritableFolder();
    /// Writable folder + "/" + relativeFilePath; empty when the relative path is refused.
    static std::string GetWritablePath(const std::string& relativeFilePath);
    /// Creates writable folder + "/" + folder when it does not exist.
    static engine::Result<void> CreateDirectory(const std::string& folder);
    /// The whole file; an error for an empty path, a missing file or a failed read.
    static engine::Result<Bytes> LoadFile(const std::string& filePath, bool isAbsolutePath);
    /// Full paths of the files directly in the folder, in name order; an error for an empty path or a
    /// missing folder.
    static engine::Result<std::vector<std::string>> GetFiles(const std::string& directoryPath, bool isAbsolutePath);
    /// Creates the file's folder when it is missing, then tells whether the file exists.
    static bool IsFileExist(const std::string& filePath, bool isAbsolutePath);
    /// Writes bytes over the file (creating its folder) and returns its full path. The bytes go to a
    /// temporary file beside it that is renamed over it, so the file is always whole, old or new. An error
    /// for an empty or refused path and for a write that failed (the old file then stays as it was).
    static engine::Result<std::string> SaveFile(std::span<const std::uint8_t> bytes, const std::string& filePath,
                                                bool isAbsolutePath, bool isSaveResource = false);
    /// SaveFile for an absolute path, without looking up the writable folder: safe on a worker thread.
    static engine::Result<std::string> SaveFileOtherThread(std::span<const std::uint8_t> bytes,
                                                           const std::string& filePath);
    /// Deletes the file; false for an empty path or a missing file.
    static bool DeleteFile(const std::string& filePath, bool isAbsolutePath);

    /// Removes the temporary files that saves interrupted by a crash or a kill left directly in folder
    /// (".NAME.tmp-XXXXXX"); only while no other process saves there. Returns how many went.
    static int RemoveStaleTempFiles(const std::string& folder);

    /// Whether relativePath stays inside the folder it is joined to: not absolute, no ".." part, no NUL.
    static engine::Result<void> IsSafeRelativePath(std::string_view relativePath);
    /// Whether name can stand as one file name in a folder (a song's base name from the catalogue or
    /// the network): a safe relative path with no separator, not empty, not ".".
    static engine::Result<void> IsSafeFileName(std::string_view name);
};

} // namespace Nuvari::Utils
