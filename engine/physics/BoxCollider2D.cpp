/*
 * Tests a local point against half extents around the offset; edges count as inside.
 */
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine
{

bool BoxCollider2D::OverlapLocalPoint(float x, float y) const
{
    return std::abs(x - offsetX) <= sizeX * 0.5f && std::abs(y - offsetY) <= sizeY * 0.5f;
}

} // namespace engine
