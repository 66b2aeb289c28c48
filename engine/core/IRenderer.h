#pragma once

namespace engine
{

/// Draws a frame. The backend owns its renderer; the engine calls it once a frame, after LateUpdate,
/// and the renderer reads what it needs from the scene (cameras, meshes, UI draw lists).
class IRenderer
{
public:
    virtual ~IRenderer() = default;
    virtual void RenderFrame() = 0;
};

} // namespace engine
