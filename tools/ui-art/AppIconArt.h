#pragma once

#include "tools/ui-art/Canvas.h"

#include <filesystem>
#include <string>
#include <vector>

namespace uiart
{

/// The game's icon for the desktop and the window: a snowball with the title's "S" on an icy tile, drawn at
/// each size of the freedesktop icon theme rather than scaled from one picture.
class AppIconArt
{
public:
    static constexpr const char* NAME = "spindle-rush";
    static constexpr int SIZES[] = {16, 24, 32, 48, 64, 128, 256, 512};

    /// The icon, `size` pixels square.
    static Canvas Draw(int size);
    /// Writes `folder/hicolor/NxN/apps/spindle-rush.png` for every size; returns the problems met.
    static std::vector<std::string> WriteTheme(const std::filesystem::path& folder);
};

} // namespace uiart
