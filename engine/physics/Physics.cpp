/*
 * Keeps the lists of enabled colliders, one for solid and one for flat shapes, and answers
 * nearest-hit ray queries over them. Colliders join and leave through OnEnable and OnDisable; a
 * query walks its whole list, filters by layer and lets each collider test itself. Flat shapes
 * share one ray test, which finds the crossing with the object's plane and then asks
 * OverlapLocalPoint about it.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"

namespace engine
{
namespace
{
bool OnMask(int layer, int mask)
{
    // The range check comes first because shifting by a negative count or by 32 and more is
    // undefined. Mask 5 admits layers 0 and 2.
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> layer) & 1u) != 0;
}
std::vector<Collider*>& Colliders()
{
    // Built on the first call, so registration does not depend on the order of static
    // initialisation.
    static std::vector<Collider*> colliders;
    return colliders;
}
std::vector<Collider2D*>& Colliders2D()
{
    static std::vector<Collider2D*> colliders;
    return colliders;
}
} // namespace

const std::vector<Collider*>& Collider::all()
{
    return Colliders();
}
void Collider::OnEnable()
{
    Colliders().push_back(this);
}
void Collider::OnDisable()
{
    std::erase(Colliders(), this);
}
const std::vector<Collider2D*>& Collider2D::all()
{
    return Colliders2D();
}
void Collider2D::OnEnable()
{
    Colliders2D().push_back(this);
}
void Collider2D::OnDisable()
{
    std::erase(Colliders2D(), this);
}

bool Collider2D::Raycast(const Ray& ray, float maxDistance, RaycastHit2D& hit) const
{
    const Transform& t = transform();
    const Vector3 origin = t.InverseTransformPoint(ray.origin);
    const Vector3 through = t.InverseTransformPoint(ray.origin + ray.direction);
    const Vector3 dir = through - origin; // one world unit of the ray, in local units
    if (dir.z > -1e-9f && dir.z < 1e-9f) return false;
    // Solves origin.z + dir.z * distance = 0. With origin.z -10 and dir.z 0.5 (an object scaled by
    // 2) this gives 20 world units.
    const float distance = -origin.z / dir.z;
    if (distance < 0.0f || distance > maxDistance) return false;
    const Vector3 p = origin + dir * distance;
    if (!OverlapLocalPoint(p.x, p.y)) return false;
    hit.collider = const_cast<Collider2D*>(this);
    hit.distance = distance;
    hit.point = ray.GetPoint(distance);
    hit.fraction = maxDistance > 0.0f ? distance / maxDistance : 0.0f;
    return true;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask)
{
    bool found = false;
    for (const Collider* c : Colliders())
    {
        RaycastHit candidate;
        if (!OnMask(c->layer, layerMask) || !c->Raycast(ray, maxDistance, candidate)) continue;
        // `found` guards the first comparison because `hit` may still hold the caller's old
        // values. On a tie the collider enabled earlier wins.
        if (!found || candidate.distance < hit.distance) hit = candidate;
        found = true;
    }
    return found;
}

RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, float maxDistance, int layerMask)
{
    RaycastHit2D best;
    for (const Collider2D* c : Colliders2D())
    {
        RaycastHit2D candidate;
        if (!OnMask(c->layer, layerMask) || !c->Raycast(ray, maxDistance, candidate)) continue;
        if (!best || candidate.distance < best.distance) best = candidate;
    }
    return best;
}

} // namespace engine
