#pragma once

#include "engine/physics/RaycastHit.h"
#include "engine/render/Ray.h"

namespace engine
{

/// Ray queries over the enabled colliders of active objects.
class Physics
{
public:
    static constexpr int ALL_LAYERS = -1;
    /// The nearest 3D collider on `layerMask` that the ray meets within `maxDistance`.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask = ALL_LAYERS);
};

class Physics2D
{
public:
    /// The nearest flat collider on `layerMask` that the ray crosses within `maxDistance`; empty if none.
    static RaycastHit2D GetRayIntersection(const Ray& ray, float maxDistance, int layerMask = Physics::ALL_LAYERS);
};

} // namespace engine
