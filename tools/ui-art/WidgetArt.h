#pragma once

#include "tools/ui-art/AssetWriter.h"

namespace uiart
{

/// Panels, buttons, switches, bars, song rows and frames: the stretchable parts of the pages.
class WidgetArt
{
public:
    static void Generate(AssetWriter& out);

private:
    static void Panels(AssetWriter& out);
    static void Buttons(AssetWriter& out);
    static void RoundButtons(AssetWriter& out);
    static void Plates(AssetWriter& out);
    static void ProgressBar(AssetWriter& out);
    static void Toggle(AssetWriter& out);
    static void SongRows(AssetWriter& out);
    static void Frames(AssetWriter& out);
};

} // namespace uiart
