#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderRegistry.h"
#include "engine/ui/Affine2.h"

#include <cstdint>
#include <vector>

namespace engine
{
class DrawList;
}

namespace engine::ui
{

class Graphic;

/// A layer of UI drawn over the world. A root canvas covers the screen: its object sits at the screen's
/// centre, one canvas unit is `scaleFactor()` pixels (its `CanvasScaler`, else 1), so world positions
/// below it are screen pixels (origin bottom-left, y up, like `engine::Input::mousePosition()`).
/// Canvases draw in increasing `sortingOrder` (then in the order they were enabled); every pass lays out
/// the rectangles, numbers the graphics in hierarchy order (their depth) and, when drawing, fills the
/// frame's draw list. A canvas below another canvas draws its own subtree with its own order.
class Canvas : public Component, public IOverlayDrawer
{
public:
    enum class RenderMode
    {
        /// Over the screen, no camera.
        ScreenSpaceOverlay,
        /// Laid out over the screen like an overlay, but tied to a camera at `planeDistance` (touch
        /// distances and blocking geometry use it).
        ScreenSpaceCamera
    };

    Canvas();

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    /// A canvas inside another one draws with its root's order unless this is set.
    bool overrideSorting = false;
    float planeDistance = 100.0f;
    /// Laid out over the whole screen, also where something covers it (the screen's insets): for what
    /// covers it.
    bool ignoreScreenInsets = false;
    Camera* worldCamera() const { return m_camera.Get(); }
    void SetWorldCamera(Camera* camera) { m_camera = camera; }

    /// Order in which enabled canvases were switched on (ties of sortingOrder).
    int renderOrder() const { return m_renderOrder; }
    bool isRootCanvas() const;
    /// The top-most canvas above (or this one).
    const Canvas& rootCanvas() const;
    /// Screen pixels per canvas unit.
    float scaleFactor() const;

    /// The graphics the last pass reached, in drawing order.
    const std::vector<Graphic*>& graphics() const { return m_graphics; }
    std::uint64_t lastPass() const { return m_lastPass; }

    /// Lays out and numbers this canvas; also draws into `list` when given.
    void Rebuild(DrawList* list);
    /// Rebuilds every enabled canvas (the event system does this before each frame's touches).
    static void ForceUpdateCanvases();
    static const std::vector<Canvas*>& allCanvases();

    // IOverlayDrawer
    int overlayOrder() const override;
    void DrawOverlay(DrawList& list) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct VisitState;
    void PlaceRoot();
    /// The height a root canvas lays out in: the screen's, less its insets unless it ignores them.
    float AreaHeight() const;
    void Visit(GameObject& go, const Affine2& parentToScreen, const VisitState& state, bool isRoot);

    WeakRef<Camera> m_camera;
    std::vector<Graphic*> m_graphics;
    DrawList* m_list = nullptr; // during a drawing pass
    std::uint64_t m_lastPass = 0;
    int m_nextDepth = 0;
    int m_renderOrder = 0;
};

} // namespace engine::ui
