#pragma once

#include "tools/ui-art/AssetWriter.h"

namespace uiart
{

/// The title plate "Spindle Rush" of the loading page and the main menu.
class LogoArt
{
public:
    static void Generate(AssetWriter& out);
};

} // namespace uiart
