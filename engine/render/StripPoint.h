#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine
{

/// One point of a line or trail: a camera-facing ribbon runs through the points in order.
struct StripPoint
{
    Vector3 position;
    /// Full width in world units.
    float width = 0.1f;
    Color color = Color::white();
};

} // namespace engine
