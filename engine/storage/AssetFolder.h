#pragma once

#include <string>

namespace engine
{

/// Where the game's read-only `assets/` folder (pictures, sounds, shipped songs) is: set by the executable (or a test),
/// else found from the executable's own location (`assets` beside it, or up to three folders above it, as in a build
/// tree), else the source tree's folder the build was made from. Never the working directory.
class AssetFolder
{
public:
    static const std::string& Get();
    static void Set(std::string folder);
};

} // namespace engine
