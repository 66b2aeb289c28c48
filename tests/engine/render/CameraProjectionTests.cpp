/*
 * Checks the mapping between world, viewport and screen points, in perspective and orthographic
 * mode. Screen and viewport points carry the distance in front of the camera as z, which is what
 * makes the way back to the world possible.
 */
#include "engine/render/CameraProjection.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{
void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-3f)
{
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// Pitch, yaw and roll are all non-zero, so a swapped axis or a wrong rotation order cannot cancel
// out.
CameraProjection PlayCamera(bool orthographic)
{
    // Behind and above the player, looking down the road.
    CameraProjection cam;
    cam.position = {0, 8, -10};
    cam.rotation = Quaternion::Euler(20, 5, 3);
    cam.orthographic = orthographic;
    cam.orthographicSize = 12.0f;
    cam.SetPixelSize(540, 960);
    return cam;
}
} // namespace

TEST(CameraProjection, WorldToScreenAndBackRoundTrip)
{
    // All the points lie in front of the camera. The last is a single unit from it, where
    // perspective is strongest.
    const Vector3 points[] = {{0, 0, 20}, {-4, 1, 60}, {9.5f, 2, 120}, {3, -1, 0.5f}, {0, 8, -9}};
    for (bool ortho : {false, true})
    {
        const CameraProjection cam = PlayCamera(ortho);
        for (const Vector3& p : points)
        {
            const Vector3 screen = cam.WorldToScreenPoint(p);
            ExpectNear(cam.ScreenToWorldPoint(screen), p);
            ExpectNear(cam.ViewportToWorldPoint(cam.WorldToViewportPoint(p)), p);
        }
    }
}

TEST(CameraProjection, ScreenPointsUseTheBottomLeftOriginAndDepthInFront)
{
    CameraProjection cam;
    cam.SetPixelSize(540, 960);
    // The point straight ahead is the middle of the screen, its z the distance.
    ExpectNear(cam.WorldToScreenPoint({0, 0, 10}), {270, 480, 10});
    // With a 60 degree field of view, the top edge at depth d is d * tan(30) up.
    const float top = 10.0f * std::tan(30.0f * Mathf::Deg2Rad);
    // The top edge is 10 * tan(30) = 5.77 up. The right edge is that times 540 / 960, about 3.25,
    // because the field of view is vertical and the width follows from the aspect ratio.
    ExpectNear(cam.ViewportToWorldPoint({0.5f, 1.0f, 10}), {0, top, 10});
    ExpectNear(cam.ViewportToWorldPoint({1.0f, 0.0f, 10}), {top * 540.0f / 960.0f, -top, 10});
    // Something behind the camera has a negative depth.
    EXPECT_LT(cam.WorldToScreenPoint({0, 0, -5}).z, 0.0f);
}

TEST(CameraProjection, ScreenPointToRayPassesThroughThePointSeen)
{
    for (bool ortho : {false, true})
    {
        const CameraProjection cam = PlayCamera(ortho);
        const Vector3 target{2, 0, 40};
        const Vector3 screen = cam.WorldToScreenPoint(target);
        const Ray ray = cam.ScreenPointToRay({screen.x, screen.y});
        // Projects the target onto the ray; with a unit direction this gives the point of the ray
        // nearest to it. If the ray misses the target, that point differs from it.
        const float along = Vector3::Dot(target - ray.origin, ray.direction);
        ExpectNear(ray.GetPoint(along), target, 1e-2f);
    }
}

TEST(CameraProjection, PixelsPerUnitMatchesProjectedLengths)
{
    const CameraProjection cam = PlayCamera(false);
    const Vector3 ahead = cam.position + cam.forward() * 30.0f;
    // The step follows the camera's own up, so the depth stays at 30 and the offset is purely
    // vertical on screen. By hand: 960 / (2 * 30 * tan(30)) is about 27.7 pixels.
    const Vector3 up = cam.rotation * Vector3::up();
    const float projected = cam.WorldToScreenPoint(ahead + up).y - cam.WorldToScreenPoint(ahead).y;
    EXPECT_NEAR(projected, cam.PixelsPerUnitAt(30.0f), 0.05f);
}

TEST(CameraProjection, ZeroSizedTargetStaysFinite)
{
    CameraProjection cam;
    // A plain width / height would be 0 / 0 here, which is NaN in floating point and would spread
    // into the projected point.
    cam.SetPixelSize(0, 0);
    const Vector3 p = cam.WorldToScreenPoint({1, 1, 5});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}
