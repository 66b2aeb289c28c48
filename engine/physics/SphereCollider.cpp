/*
 * Intersects a ray with a world-space ball by solving a quadratic for the nearer crossing.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace engine
{

bool SphereCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const
{
    const Vector3 scale = transform().lossyScale();
    const float r = radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    const Vector3 c = transform().TransformPoint(center);
    const Vector3 m = ray.origin - c;
    const float b = Vector3::Dot(m, ray.direction);
    // The quadratic has no leading coefficient, which holds only for a ray direction of unit
    // length. A negative `cc` means the ray starts inside.
    const float cc = Vector3::Dot(m, m) - r * r;
    if (cc > 0.0f && b > 0.0f) return false;
    const float disc = b * b - cc;
    if (disc < 0.0f) return false;
    // From inside, the nearer root lies behind the origin, so the hit is clamped to distance 0.
    const float distance = std::max(0.0f, -b - std::sqrt(disc));
    if (distance > maxDistance) return false;
    hit.collider = const_cast<SphereCollider*>(this);
    hit.distance = distance;
    hit.point = ray.GetPoint(distance);
    return true;
}

} // namespace engine
