#pragma once

#include "tools/ui-art/AssetWriter.h"

namespace uiart
{

/// Flat landscapes behind the menu pages, with the thumbnails that the background page offers.
class WallpaperArt
{
public:
    static constexpr int WIDTH = 540;
    static constexpr int HEIGHT = 960;
    static constexpr int THUMB_WIDTH = 216;
    static constexpr int THUMB_HEIGHT = 384;

    static void Generate(AssetWriter& out);

private:
    static Canvas Winter();
    static Canvas Beach();
    static Canvas Night();
    static Canvas Sunset();
    static Canvas Forest();
};

} // namespace uiart
