#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace uiart
{

/// Draws every picture of the game's interface into one folder, with manifest.json and palette.json.
class UiArtGenerator
{
public:
    /// Returns the problems met; empty when every file was written. With a sheet path, a contact
    /// sheet of all pictures is written there too.
    static std::vector<std::string> Run(const std::filesystem::path& folder, const std::filesystem::path& sheet = {});
};

} // namespace uiart
