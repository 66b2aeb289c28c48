#pragma once

#include "engine/physics/Collider.h"

namespace engine
{

/// A disc of `radius` around `offset` in the object's plane.
class CircleCollider2D : public Collider2D
{
public:
    float offsetX = 0.0f, offsetY = 0.0f;
    float radius = 0.5f;
    bool OverlapLocalPoint(float x, float y) const override;
};

} // namespace engine
