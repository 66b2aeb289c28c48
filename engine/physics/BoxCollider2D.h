#pragma once

#include "engine/physics/Collider.h"

namespace engine
{

/// A rectangle of `size` around `offset` in the object's plane.
class BoxCollider2D : public Collider2D
{
public:
    float offsetX = 0.0f, offsetY = 0.0f;
    float sizeX = 1.0f, sizeY = 1.0f;
    bool OverlapLocalPoint(float x, float y) const override;
};

} // namespace engine
