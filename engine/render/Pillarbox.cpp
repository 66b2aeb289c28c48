/*
 * Centres a narrower drawing area in a window that is too wide.
 */
#include "engine/render/Pillarbox.h"

#include <algorithm>
#include <cmath>

namespace engine
{

Pillarbox Pillarbox::Fit(int outputWidth, int outputHeight, float maxAspect)
{
    Pillarbox box{outputWidth, outputHeight, 0, outputWidth, outputHeight};
    if (maxAspect <= 0.0f || outputWidth <= 0 || outputHeight <= 0) return box;
    // At a height of 1000 and a maxAspect of 1.5 this is 1500; a window 2001 wide then gets x =
    // 250 and a right bar of 251.
    const int widest = static_cast<int>(std::lround(static_cast<double>(outputHeight) * maxAspect));
    if (widest >= outputWidth) return box;
    box.width = std::max(1, widest);
    // An odd spare pixel goes to the right-hand bar.
    box.x = (outputWidth - box.width) / 2;
    return box;
}

} // namespace engine
