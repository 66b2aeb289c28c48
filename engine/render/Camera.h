#pragma once

#include "engine/core/Component.h"
#include "engine/render/CameraProjection.h"

namespace engine
{

/// A camera on a game object: it looks along the object's forward axis and draws the world onto the
/// screen. Screen points are pixels with the origin at the bottom-left corner, z the distance in front.
class Camera : public Component
{
public:
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;
    Color backgroundColor = Color::FromHex(0x314D79);
    /// Cameras draw in increasing depth; the first one clears the screen.
    float depth = 0.0f;
    /// A sky that fades from `skyHorizon` at the horizon to `skyTop` at the top of the screen.
    bool drawSky = false;
    Color skyTop = Color::FromHex(0x2F6FD0);
    Color skyHorizon = Color::FromHex(0xCFE6FF);

    /// The first enabled camera tagged "MainCamera", or nullptr.
    static Camera* main();

    int pixelWidth() const;
    int pixelHeight() const;
    /// This camera as plain values, placed where its object is, for a target of the screen's size.
    CameraProjection Projection() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const { return Projection().WorldToScreenPoint(world); }
    Vector3 ScreenToWorldPoint(const Vector3& screen) const { return Projection().ScreenToWorldPoint(screen); }
    Vector3 WorldToViewportPoint(const Vector3& world) const { return Projection().WorldToViewportPoint(world); }
    Vector3 ViewportToWorldPoint(const Vector3& vp) const { return Projection().ViewportToWorldPoint(vp); }
    Vector3 ScreenToViewportPoint(const Vector3& screen) const { return Projection().ScreenToViewportPoint(screen); }
    Vector3 ViewportToScreenPoint(const Vector3& vp) const { return Projection().ViewportToScreenPoint(vp); }
    Ray ScreenPointToRay(const Vector2& screen) const { return Projection().ScreenPointToRay(screen); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
