/*
 * Finds where a ray enters a rotated, scaled box by clipping it against three pairs of faces in
 * local space.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

namespace engine
{

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const
{
    // Slabs in the box's own frame; distances stay in world units because `dir` is one world unit long.
    const Transform& t = transform();
    const Vector3 origin = t.InverseTransformPoint(ray.origin) - center;
    const Vector3 dir = t.InverseTransformPoint(ray.origin + ray.direction) - t.InverseTransformPoint(ray.origin);
    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {dir.x, dir.y, dir.z};
    const float half[3] = {size.x * 0.5f, size.y * 0.5f, size.z * 0.5f};
    float enter = 0.0f, leave = maxDistance;
    for (int axis = 0; axis < 3; ++axis)
    {
        if (std::abs(d[axis]) < 1e-9f)
        {
            // A ray parallel to these faces has no crossing to divide for, so it misses unless it
            // starts between them.
            if (o[axis] < -half[axis] || o[axis] > half[axis]) return false;
            continue;
        }
        // Size 2, scale 2, box at the world origin, ray from z -5 towards +z: o is -2.5 and d is
        // 0.5, so t0 is 3 and t1 is 7.
        float t0 = (-half[axis] - o[axis]) / d[axis];
        float t1 = (half[axis] - o[axis]) / d[axis];
        if (t0 > t1) std::swap(t0, t1);
        // Since `enter` starts at 0, a ray from inside hits at distance 0.
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    hit.collider = const_cast<BoxCollider*>(this);
    hit.distance = enter;
    hit.point = ray.GetPoint(enter);
    return true;
}

} // namespace engine
