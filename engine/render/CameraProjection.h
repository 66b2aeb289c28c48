#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Ray.h"

namespace engine
{

/// The placement and lens of a camera as plain values (the `Camera` component keeps one in step with
/// its object). It looks along its local +z, with +x right and +y up on the screen. Screen points are pixels with the
/// origin at the bottom-left corner and z the distance in world units in front of the camera (along its forward axis);
/// viewport points are the same in 0..1.
class CameraProjection
{
public:
    // Placement and lens.
    Vector3 position;
    Quaternion rotation;
    /// Vertical field of view in degrees (perspective only).
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    /// Half the height of the view in world units (orthographic only).
    float orthographicSize = 5.0f;
    /// The colour the frame is cleared to before anything is drawn.
    Color backgroundColor = Color::FromHex(0x314D79);

    int pixelWidth() const { return m_pixelWidth; }
    int pixelHeight() const { return m_pixelHeight; }
    /// The size of the target in pixels; the engine sets it from the window on every resize.
    void SetPixelSize(int width, int height);
    /// Pixels from the bottom of the target to the bottom of the view, which is pixelWidth x pixelHeight.
    int pixelOffsetY() const { return m_pixelOffsetY; }
    void SetPixelOffsetY(int offset) { m_pixelOffsetY = offset; }
    float aspect() const { return static_cast<float>(m_pixelWidth) / static_cast<float>(m_pixelHeight); }

    Vector3 forward() const { return rotation * Vector3::forward(); }
    void LookAt(const Vector3& target, const Vector3& up = Vector3::up());

    /// A world point in the camera's own frame (x right, y up, z forward).
    Vector3 WorldToCameraPoint(const Vector3& world) const;
    Vector3 CameraToWorldPoint(const Vector3& local) const;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    /// The ray from the camera through a screen point, starting on the near plane.
    Ray ScreenPointToRay(const Vector2& screen) const;

    /// Pixels per world unit for something `depth` units in front of the camera.
    float PixelsPerUnitAt(float depth) const;
    /// A camera-frame point on the screen; false when it lies on or behind the near plane.
    bool ProjectCameraPoint(const Vector3& local, Vector2& screen) const;

private:
    /// Half the view's height at depth 1 (perspective) or in world units (orthographic).
    float HalfHeightAt(float depth) const;

    int m_pixelWidth = 540;
    int m_pixelHeight = 960;
    int m_pixelOffsetY = 0;
};

} // namespace engine
