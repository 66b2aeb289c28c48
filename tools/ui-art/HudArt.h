#pragma once

#include "tools/ui-art/AssetWriter.h"

namespace uiart
{

/// The play scene's overlay and the effects of the closing pages: the swipe hint, the hit flash,
/// glows and the countdown ring.
class HudArt
{
public:
    static void Generate(AssetWriter& out);

private:
    static void Hand(AssetWriter& out);
    static void SwipeArrows(AssetWriter& out);
    static void HitVignette(AssetWriter& out);
    static void Glows(AssetWriter& out);
    static void Rings(AssetWriter& out);
};

} // namespace uiart
