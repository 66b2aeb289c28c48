/*
 * Maps points between world, camera frame, viewport and screen, in both directions, from the
 * position, rotation, lens and pixel size held as plain values. World to screen goes through the
 * camera frame, divides by half the view's size at the point's depth, then scales to pixels and
 * adds the vertical offset; the way back undoes these steps in reverse. The depth travels along in
 * z, which is what makes the way back possible.
 */
#include "engine/render/CameraProjection.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine
{

void CameraProjection::SetPixelSize(int width, int height)
{
    // A minimised window reports 0; keep the projection finite.
    m_pixelWidth = std::max(width, 1);
    m_pixelHeight = std::max(height, 1);
}

void CameraProjection::LookAt(const Vector3& target, const Vector3& up)
{
    rotation = Quaternion::LookRotation(target - position, up);
}

Vector3 CameraProjection::WorldToCameraPoint(const Vector3& world) const
{
    // The position comes off before the rotation is undone; CameraToWorldPoint applies the two in
    // the opposite order.
    return rotation.Inverse() * (world - position);
}

Vector3 CameraProjection::CameraToWorldPoint(const Vector3& local) const
{
    return position + rotation * local;
}

float CameraProjection::HalfHeightAt(float depth) const
{
    if (orthographic) return orthographicSize;
    // With a 60 degree field of view, depth 10 gives 10 * tan(30°), about 5.77 units. Depth 0
    // gives 0, so code that divides by this must keep the depth away from it.
    return depth * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
}

Vector3 CameraProjection::WorldToViewportPoint(const Vector3& world) const
{
    const Vector3 v = WorldToCameraPoint(world);
    // Behind the camera the perspective divide mirrors the point, as in every engine; callers that care
    // check z.
    const float halfH = orthographic ? orthographicSize : HalfHeightAt(v.z == 0.0f ? 1e-6f : v.z);
    const float halfW = halfH * aspect();
    return {v.x / halfW * 0.5f + 0.5f, v.y / halfH * 0.5f + 0.5f, v.z};
}

Vector3 CameraProjection::ViewportToWorldPoint(const Vector3& viewport) const
{
    const float halfH = HalfHeightAt(viewport.z);
    const float halfW = halfH * aspect();
    return CameraToWorldPoint({(viewport.x * 2.0f - 1.0f) * halfW, (viewport.y * 2.0f - 1.0f) * halfH, viewport.z});
}

Vector3 CameraProjection::ScreenToViewportPoint(const Vector3& screen) const
{
    // With an offset of 100 and a height of 860, screen y 530 becomes (530 - 100) / 860 = 0.5.
    return {screen.x / static_cast<float>(m_pixelWidth),
            (screen.y - static_cast<float>(m_pixelOffsetY)) / static_cast<float>(m_pixelHeight), screen.z};
}

Vector3 CameraProjection::ViewportToScreenPoint(const Vector3& viewport) const
{
    return {viewport.x * static_cast<float>(m_pixelWidth),
            viewport.y * static_cast<float>(m_pixelHeight) + static_cast<float>(m_pixelOffsetY), viewport.z};
}

Vector3 CameraProjection::WorldToScreenPoint(const Vector3& world) const
{
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 CameraProjection::ScreenToWorldPoint(const Vector3& screen) const
{
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray CameraProjection::ScreenPointToRay(const Vector2& screen) const
{
    const Vector3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    // Orthographic rays all run parallel to forward; perspective rays fan out from the position,
    // so nearClipPlane must not be 0 there or the direction has no length.
    if (orthographic) return {nearPoint, forward()};
    return {nearPoint, (nearPoint - position).normalized()};
}

float CameraProjection::PixelsPerUnitAt(float depth) const
{
    return static_cast<float>(m_pixelHeight) * 0.5f / HalfHeightAt(std::max(depth, 1e-6f));
}

bool CameraProjection::ProjectCameraPoint(const Vector3& local, Vector2& screen) const
{
    // On false `screen` keeps its old value. A point exactly at nearClipPlane still projects.
    if (local.z < nearClipPlane) return false;
    const float halfH = HalfHeightAt(local.z);
    const float halfW = halfH * aspect();
    screen = {(local.x / halfW * 0.5f + 0.5f) * static_cast<float>(m_pixelWidth),
              (local.y / halfH * 0.5f + 0.5f) * static_cast<float>(m_pixelHeight) + static_cast<float>(m_pixelOffsetY)};
    return true;
}

} // namespace engine
