#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine::ui
{

/// Sizes a canvas for the screen: either one canvas unit per pixel (times `scaleFactor`), or scaled so
/// that the reference resolution fits, matching the width (0), the height (1) or a blend between.
class CanvasScaler : public Component
{
public:
    enum class ScaleMode
    {
        ConstantPixelSize,
        ScaleWithScreenSize
    };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080.0f, 1920.0f};
    /// 0 matches the width, 1 the height; blended on a logarithmic scale in between.
    float matchWidthOrHeight = 0.0f;
    /// Canvas units to pixels with ConstantPixelSize.
    float scaleFactor = 1.0f;

    /// Screen pixels per canvas unit for a screen of that size.
    float ScaleFor(float screenWidth, float screenHeight) const;
};

} // namespace engine::ui
