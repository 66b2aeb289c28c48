#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace engine::ui
{

float CanvasScaler::ScaleFor(float screenWidth, float screenHeight) const
{
    if (uiScaleMode == ScaleMode::ConstantPixelSize || referenceResolution.x <= 0 || referenceResolution.y <= 0 ||
        screenWidth <= 0 || screenHeight <= 0)
        return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    // Blending the logarithms keeps a half-way match fair: a screen twice as wide and half as tall stays
    // at 1.
    const float logWidth = std::log2(screenWidth / referenceResolution.x);
    const float logHeight = std::log2(screenHeight / referenceResolution.y);
    return std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight);
}

} // namespace engine::ui
