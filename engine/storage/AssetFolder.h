#pragma once

#include "engine/core/Result.h"

#include <optional>
#include <string>
#include <vector>

namespace engine
{

/// Where the game's read-only assets (pictures, sounds, shipped songs) are: set by the executable (or a test),
/// else found from the executable's own location, never the working directory. Looked for, in order:
/// - the installed folder relative to the executable (`../share/spindle-rush` of `bin/`), so an installed
///   tree can be moved anywhere;
/// - `assets` beside the executable, or up to three folders above it (a build tree, a copied folder);
/// - the folder in the environment variable `SPINDLE_ASSETS`;
/// - for a program still in its build folder, the source tree's `assets`.
class AssetFolder
{
public:
    static constexpr const char* ENVIRONMENT_VARIABLE = "SPINDLE_ASSETS";
    /// The file that marks a folder as the game's assets.
    static constexpr const char* MARKER = "ui/manifest.json";

    /// The folder in use: the one set, else the one found, else the source tree's (which may not exist).
    static const std::string& Get();
    static void Set(std::string folder);

    /// Looks for the folder; none when no place holds it. Every place looked at is added to `searched`.
    static std::optional<std::string> Find(std::vector<std::string>* searched = nullptr);
    /// Finds the folder and uses it. When there is none, an error saying what was looked for and where, for
    /// one clear message before a program gives up.
    static Result<void> Locate();
    /// Whether `folder` holds the game's assets.
    static bool IsAssetFolder(const std::string& folder);
};

} // namespace engine
