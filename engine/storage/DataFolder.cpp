/*
 * Works out where the game keeps its data and state, and vets relative paths and file names before
 * they are joined to a folder. One mutex-guarded record holds the data folder: Set fills it,
 * directly or through ApplyCommandLine, and otherwise the first Get fills it from the environment.
 * Get also makes the folder, so a Set has to come before the first Get to keep the default from
 * being created. The state folder and the path checks do not touch that record.
 */
#include "engine/storage/DataFolder.h"

#include "engine/core/EngineProcessState.h"
#include "engine/log/EngineLog.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <pwd.h>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace engine
{
namespace
{
namespace fs = std::filesystem;

struct FolderState
{
    std::mutex mutex;
    std::string folder; // empty until first resolved
    // True once creation was tried for the current folder, even if it failed.
    bool created = false;
    bool chosen = false;
};

FolderState& State()
{
    static FolderState& state = ModuleState().Hold<FolderState>();
    return state;
}

std::string Normalised(const std::string& folder)
{
    std::error_code ec;
    fs::path path = fs::absolute(fs::path(folder), ec);
    if (ec) path = fs::path(folder);
    // Works on the text alone: "/a/b/../c/" becomes "/a/c/", and the loop below then drops the
    // slash. The size check keeps the root "/" from becoming empty.
    std::string text = path.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

// An environment value only counts when it is an absolute path; relative ones are ignored.
const char* AbsoluteEnv(const char* name)
{
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? value : nullptr;
}

std::string HomeFromPasswordFile()
{
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system names no limit, hence the fallback size.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* result = nullptr;
    // A user without an entry gives return value 0 with a null result, so both are tested. pw_dir
    // points into buffer, which is why the path is returned as a string copy.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result && result->pw_dir &&
        result->pw_dir[0] == '/')
        return result->pw_dir;
    return {};
}

// `$VARIABLE/spindle-rush`, else `~/.local/<below>/spindle-rush`, else a folder in the working directory.
std::string XdgFolder(const char* variable, const char* below, const char* fallback)
{
    if (const char* base = AbsoluteEnv(variable)) return Normalised(fs::path(base) / DataFolder::APP_FOLDER_NAME);
    std::string home = AbsoluteEnv("HOME") ? std::string(AbsoluteEnv("HOME")) : HomeFromPasswordFile();
    if (home.empty())
    {
        EngineLog::Warning(std::string("No home folder known; keeping game ") + fallback + " in the working directory");
        // The suffix keeps the two kinds apart: "spindle-rush-data" and "spindle-rush-state".
        return Normalised(std::string(DataFolder::APP_FOLDER_NAME) + "-" + fallback);
    }
    return Normalised(fs::path(home) / ".local" / below / DataFolder::APP_FOLDER_NAME);
}
} // namespace

// Must stay free of the state lock: Get calls this while holding the mutex, which is not
// recursive.
std::string DataFolder::Default()
{
    return XdgFolder("XDG_DATA_HOME", "share", "data");
}

std::string DataFolder::StateFolder()
{
    return XdgFolder("XDG_STATE_HOME", "state", "state");
}

bool DataFolder::IsChosen()
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.chosen;
}

std::string DataFolder::Get()
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (state.folder.empty()) state.folder = Default();
    if (!state.created)
    {
        // Set before the attempt, so a failure is logged once rather than on every call; the path
        // is returned regardless. Set and Reset clear the flag, which allows another attempt.
        state.created = true;
        std::error_code ec;
        fs::create_directories(state.folder, ec);
        if (ec) EngineLog::Error("Cannot create the data folder " + state.folder + ": " + ec.message());
    }
    return state.folder;
}

Result<void> DataFolder::CheckUsable(const std::string& folder)
{
    std::error_code ec;
    if (fs::exists(folder, ec) && !fs::is_directory(folder, ec)) return Fail("it is not a folder");
    fs::create_directories(folder, ec);
    if (ec) return Fail("it cannot be made: " + ec.message());
    // Adding files to a folder takes both write and search permission.
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        return Fail(std::string("it cannot be written: ") + std::strerror(errno));
    return Ok();
}

void DataFolder::Set(const std::string& folder)
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.folder = Normalised(folder);
    // Makes the next Get create the new folder.
    state.created = false;
    state.chosen = true;
}

void DataFolder::Reset()
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.folder.clear();
    state.created = false;
    state.chosen = false;
}

Result<void> DataFolder::ApplyCommandLine(int argc, const char* const* argv)
{
    const std::string_view option = COMMAND_LINE_OPTION;
    for (int i = 1; i < argc; ++i)
    {
        std::string_view arg = argv[i];
        std::string_view value;
        if (arg == option)
        {
            if (i + 1 < argc) value = argv[i + 1];
        }
        else if (arg.starts_with(option) && arg.size() > option.size() && arg[option.size()] == '=')
            value = arg.substr(option.size() + 1);
        else
            continue;
        if (value.empty()) return Fail(std::string(option) + " needs a folder");
        // The first occurrence wins, and later ones are not looked at. The folder is recorded
        // without running CheckUsable.
        Set(std::string(value));
        return Ok();
    }
    return Ok();
}

Result<void> DataFolder::IsSafeRelativePath(std::string_view relativePath)
{
    // C file calls stop at a NUL, so they would open a shorter path than the one checked.
    if (relativePath.find('\0') != std::string_view::npos) return Fail("it contains a NUL byte");
    if (relativePath.starts_with('/')) return Fail("an absolute path where a relative one is expected");
    std::size_t start = 0;
    while (start <= relativePath.size())
    {
        std::size_t end = relativePath.find('/', start);
        if (end == std::string_view::npos) end = relativePath.size();
        // Compares whole parts: "a/../b" fails on its second part, while "a..b" passes. An empty
        // path passes too.
        if (relativePath.substr(start, end - start) == "..") return Fail("it leaves its folder through \"..\"");
        start = end + 1;
    }
    return Ok();
}

Result<void> DataFolder::IsSafeFileName(std::string_view name)
{
    if (name.empty() || name == ".") return Fail("it is not a file name");
    // Rejects ".." and NUL bytes, which the checks here do not cover.
    SPINDLE_TRY(IsSafeRelativePath(name));
    if (name.find('/') != std::string_view::npos) return Fail("it contains a folder separator");
    return Ok();
}

} // namespace engine
