#pragma once

#include "engine/math/Vector2.h"

namespace engine
{
class Camera;
}

namespace engine::ui
{

/// Which scene geometry can hide a canvas drawn for a camera from touches.
enum class BlockingObjects
{
    None = 0,
    TwoD = 1,
    ThreeD = 2,
    All = 3
};

/// Scene geometry in front of a camera canvas: a touch on a widget behind a collider does not count.
class BlockingGeometry
{
public:
    /// How far along the pointer's ray from `camera` (of length far − near clip) the first blocking
    /// collider on `layerMask` lies; the largest float when nothing blocks.
    static float Distance(const Camera& camera, const Vector2& screenPoint, BlockingObjects blocking, int layerMask);
};

} // namespace engine::ui
