#include "engine/render/Camera.h"

#include "engine/core/Screen.h"
#include "engine/render/RenderRegistry.h"

namespace engine
{

namespace
{
// Before the backend reports a size (a test without one), a phone held upright.
constexpr int FALLBACK_WIDTH = 540;
constexpr int FALLBACK_HEIGHT = 960;
} // namespace

Camera* Camera::main()
{
    // Searched again on each call; with several tagged cameras the registry's order decides.
    for (Camera* camera : RenderRegistry::cameras())
        if (camera->gameObject()->CompareTag("MainCamera")) return camera;
    return nullptr;
}

int Camera::pixelWidth() const
{
    return Screen::width() > 0 ? Screen::width() : FALLBACK_WIDTH;
}

int Camera::pixelHeight() const
{
    // The view ends where something over the game (a banner) begins.
    return Screen::height() > 0 ? std::max(1, Screen::height() - Screen::bottomInset() - Screen::topInset())
                                : FALLBACK_HEIGHT;
}

CameraProjection Camera::Projection() const
{
    CameraProjection p;
    p.position = transform().position();
    p.rotation = transform().rotation();
    p.fieldOfView = fieldOfView;
    p.nearClipPlane = nearClipPlane;
    p.farClipPlane = farClipPlane;
    p.orthographic = orthographic;
    p.orthographicSize = orthographicSize;
    p.backgroundColor = backgroundColor;
    p.SetPixelSize(pixelWidth(), pixelHeight());
    p.SetPixelOffsetY(Screen::height() > 0 ? Screen::bottomInset() : 0);
    return p;
}

void Camera::OnEnable()
{
    RenderRegistry::Add(this);
}

void Camera::OnDisable()
{
    RenderRegistry::Remove(this);
}

} // namespace engine
