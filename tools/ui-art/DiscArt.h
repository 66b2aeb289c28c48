#pragma once

#include "tools/ui-art/AssetWriter.h"

namespace uiart
{

/// The spinning record discs of the main menu and the song rows, one per season.
class DiscArt
{
public:
    static void Generate(AssetWriter& out);
};

} // namespace uiart
