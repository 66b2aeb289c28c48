#pragma once

#include "engine/physics/Collider.h"

namespace engine
{

/// A ball of `radius` around `center`; the object's largest scale axis scales the radius.
class SphereCollider : public Collider
{
public:
    Vector3 center;
    float radius = 0.5f;
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
};

} // namespace engine
