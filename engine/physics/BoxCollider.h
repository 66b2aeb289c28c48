#pragma once

#include "engine/physics/Collider.h"

namespace engine
{

/// A box of `size` around `center`, in the object's own (rotated, scaled) frame.
class BoxCollider : public Collider
{
public:
    Vector3 center;
    Vector3 size = Vector3::one();
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
};

} // namespace engine
