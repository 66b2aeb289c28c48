#pragma once

#include "tools/ui-art/AssetWriter.h"

namespace uiart
{

/// White icons on transparent ground, tinted by the toolkit: buttons, switches and labels.
class IconArt
{
public:
    static void Generate(AssetWriter& out);
};

} // namespace uiart
