/*
 * Tries a ranked list of places, accepts the first that contains the marker file, and keeps the
 * result in one string shared by Get, Set and Locate. Get searches on demand and falls back to a
 * default path, while Locate reports failure, so a program that wants a clear error calls Locate
 * first.
 */
#include "engine/storage/AssetFolder.h"

#include "engine/core/EngineProcessState.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine
{
namespace
{
namespace fs = std::filesystem;

// An empty string means that no folder has been chosen yet.
std::string& Folder()
{
    static std::string& folder = ModuleState().Hold<std::string>();
    return folder;
}

// On Linux this link leads to the running program. If it cannot be read, the path is empty and
// Candidates skips the places relative to it.
fs::path ExecutableFolder()
{
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : exe.parent_path();
}

// A program that runs from the folder it was built in may use the source tree it was built from; an
// installed or copied program never does, so a missing install shows as missing.
bool InBuildTree(const fs::path& exeFolder)
{
#ifdef SPINDLE_BUILD_DIR
    const std::string build = fs::path(SPINDLE_BUILD_DIR).lexically_normal().string();
    const std::string exe = exeFolder.lexically_normal().string();
    // The added slash keeps a sibling out: /work/build2 starts with /work/build but is not inside
    // it.
    return exe == build || exe.starts_with(build + "/");
#else
    (void)exeFolder;
    return false;
#endif
}

std::vector<fs::path> Candidates()
{
    std::vector<fs::path> places;
    const fs::path exeFolder = ExecutableFolder();
    if (!exeFolder.empty())
    {
#ifdef SPINDLE_INSTALLED_ASSETS
        places.push_back((exeFolder / SPINDLE_INSTALLED_ASSETS).lexically_normal());
#endif
        fs::path dir = exeFolder;
        for (int up = 0; up < 4 && !dir.empty(); ++up, dir = dir.parent_path())
        {
            places.push_back(dir / "assets");
            // The root is its own parent, so going on would only repeat it.
            if (dir == dir.root_path()) break;
        }
    }
    if (const char* variable = std::getenv(AssetFolder::ENVIRONMENT_VARIABLE); variable && *variable)
        places.emplace_back(variable);
#ifdef SPINDLE_SOURCE_ASSETS
    if (InBuildTree(exeFolder)) places.emplace_back(SPINDLE_SOURCE_ASSETS);
#endif
    return places;
}
} // namespace

// Only the first call searches; setting an empty folder makes the next call search again.
const std::string& AssetFolder::Get()
{
    if (Folder().empty())
    {
#ifdef SPINDLE_SOURCE_ASSETS
        Folder() = Find().value_or(SPINDLE_SOURCE_ASSETS);
#else
        Folder() = Find().value_or("assets");
#endif
    }
    return Folder();
}

void AssetFolder::Set(std::string folder)
{
    Folder() = std::move(folder);
}

bool AssetFolder::IsAssetFolder(const std::string& folder)
{
    std::error_code error;
    // With an error code, an unreadable place counts as a miss instead of throwing.
    return fs::is_regular_file(fs::path(folder) / MARKER, error);
}

std::optional<std::string> AssetFolder::Find(std::vector<std::string>* searched)
{
    for (const fs::path& place : Candidates())
    {
        if (searched) searched->push_back(place.string());
        if (IsAssetFolder(place.string())) return place.string();
    }
    return std::nullopt;
}

Result<void> AssetFolder::Locate()
{
    std::vector<std::string> searched;
    if (const std::optional<std::string> found = Find(&searched))
    {
        // Replaces a folder set earlier; on failure that one stays in use.
        Set(*found);
        return Ok();
    }
    std::string error = std::string("the game's assets (a folder with ") + MARKER + ") were not found. Looked in:";
    for (const std::string& place : searched) error += "\n  " + place;
    error +=
        std::string("\nInstall the game again, or set ") + ENVIRONMENT_VARIABLE + " to the folder that holds them.";
    return Fail(error);
}

} // namespace engine
