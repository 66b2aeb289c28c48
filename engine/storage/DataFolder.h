#pragma once

#include "engine/core/Result.h"

#include <string>
#include <string_view>

namespace engine
{

/// The game's writable data folder: `$XDG_DATA_HOME/spindle-rush`, else `~/.local/share/spindle-rush`,
/// unless `--data-dir DIR` chose another one at start. Created on first use. Safe from any thread.
class DataFolder
{
public:
    static constexpr const char* APP_FOLDER_NAME = "spindle-rush";
    static constexpr const char* COMMAND_LINE_OPTION = "--data-dir";

    /// The folder as an absolute path without a trailing separator; creates it when it is missing.
    static std::string Get();
    /// Uses folder from now on (made absolute against the working directory, trailing separators dropped).
    static void Set(const std::string& folder);
    /// Goes back to the default folder (for tests).
    static void Reset();
    /// Whether `folder` can be the data folder; else why not (it cannot be made, is no folder, or cannot be
    /// written). Makes the folder when it is missing.
    static Result<void> CheckUsable(const std::string& folder);
    /// Whether the folder was chosen with Set (`--data-dir`) rather than taken from the environment.
    static bool IsChosen();
    /// Where the game keeps state that is not the player's data, such as logs: `$XDG_STATE_HOME/spindle-rush`,
    /// else `~/.local/state/spindle-rush`. Not created here.
    static std::string StateFolder();
    /// The default folder from the environment, without creating it.
    static std::string Default();
    /// Applies `--data-dir DIR` or `--data-dir=DIR` when present; an error when the option has no folder.
    static Result<void> ApplyCommandLine(int argc, const char* const* argv);

    /// Whether relativePath stays inside the folder it is joined to: not absolute, no ".." part, no NUL;
    /// else the reason.
    static Result<void> IsSafeRelativePath(std::string_view relativePath);
    /// Whether name can stand as one file name in a folder (a song's base name from the catalogue or
    /// the network): a safe relative path with no separator, not empty, not "."; else the reason.
    static Result<void> IsSafeFileName(std::string_view name);
};

} // namespace engine
