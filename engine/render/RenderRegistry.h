#pragma once

#include <vector>

namespace engine
{

class Camera;
class DrawList;
class WorldRenderQueue;

/// Something in the world that draws itself into the frame's queue (meshes, particles, trails, lines).
class IWorldRenderer
{
public:
    virtual ~IWorldRenderer() = default;
    virtual void Submit(WorldRenderQueue& queue) = 0;
};

/// Something drawn over the world in screen space (a UI canvas), lower `overlayOrder` first.
class IOverlayDrawer
{
public:
    virtual ~IOverlayDrawer() = default;
    virtual int overlayOrder() const = 0;
    virtual void DrawOverlay(DrawList& list) = 0;
};

/// What is to be drawn this frame: components add themselves while they are enabled on an active
/// object and take themselves out when they stop. Main thread only.
class RenderRegistry
{
public:
    static void Add(Camera* camera);
    static void Remove(Camera* camera);
    static void Add(IWorldRenderer* renderer);
    static void Remove(IWorldRenderer* renderer);
    static void Add(IOverlayDrawer* overlay);
    static void Remove(IOverlayDrawer* overlay);

    /// In the order they were enabled.
    static const std::vector<Camera*>& cameras();
    static const std::vector<IWorldRenderer*>& worldRenderers();
    static const std::vector<IOverlayDrawer*>& overlays();
};

} // namespace engine
