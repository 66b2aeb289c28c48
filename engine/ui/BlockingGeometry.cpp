/*
 * Casts the pointer's ray into the 3D scene, the 2D scene or both, and keeps the nearer hit.
 */
#include "engine/ui/BlockingGeometry.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

#include <limits>

namespace engine::ui
{

float BlockingGeometry::Distance(const Camera& camera, const Vector2& screenPoint, BlockingObjects blocking,
                                 int layerMask)
{
    float distance = std::numeric_limits<float>::max();
    if (blocking == BlockingObjects::None) return distance;
    const Ray ray = camera.ScreenPointToRay(screenPoint);
    const float length = camera.farClipPlane - camera.nearClipPlane;
    if (blocking == BlockingObjects::ThreeD || blocking == BlockingObjects::All)
    {
        RaycastHit hit;
        if (Physics::Raycast(ray, hit, length, layerMask) && hit.distance < distance) distance = hit.distance;
    }
    // The 2D hit gives a fraction of the ray, so it is scaled to a distance comparable with the 3D
    // one: with clip planes at 1 and 101 the length is 100, and a fraction of 0.25 means 25.
    if (blocking == BlockingObjects::TwoD || blocking == BlockingObjects::All)
        if (const RaycastHit2D hit = Physics2D::GetRayIntersection(ray, length, layerMask); hit)
            distance = std::min(distance, length * hit.fraction);
    return distance;
}

} // namespace engine::ui
