#pragma once

#include "engine/math/Vector2.h"

namespace engine
{

/// Where the game's drawing area sits in a window. A window wider than the widest shape the game lays
/// out (`maxAspect`, width / height) shows the area centred at that shape, with bars at the sides; any
/// other window (or `maxAspect` 0) is the drawing area itself. Sizes in pixels.
struct Pillarbox
{
    int outputWidth = 0;
    int outputHeight = 0;
    /// The drawing area: its left edge in the window and its size; it always spans the window's height.
    int x = 0;
    int width = 0;
    int height = 0;

    static Pillarbox Fit(int outputWidth, int outputHeight, float maxAspect);

    bool hasBars() const { return width < outputWidth; }
    /// A window pixel (origin top-left, y down) as a point of the drawing area (origin bottom-left, y up).
    /// Points in the bars lie outside the area (x below 0 or beyond its width).
    Vector2 FromWindowPixel(float windowX, float windowY) const
    {
        return {windowX - static_cast<float>(x), static_cast<float>(height) - windowY};
    }
};

} // namespace engine
