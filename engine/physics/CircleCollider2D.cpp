/*
 * Compares squared distances, which avoids a square root; the rim counts as inside.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine
{

bool CircleCollider2D::OverlapLocalPoint(float x, float y) const
{
    const float dx = x - offsetX, dy = y - offsetY;
    return dx * dx + dy * dy <= radius * radius;
}

} // namespace engine
