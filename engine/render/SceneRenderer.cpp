/*
 * Turns the registered cameras, world renderers and overlays into one draw list. Each camera in
 * turn restarts the one shared queue with its own projection, gathers its sky and the renderers'
 * submissions there, and flushes them into the list before the next camera begins. Overlays are
 * appended after the last camera.
 */
#include "engine/render/SceneRenderer.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSettings.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine
{

void SceneRenderer::BuildFrame(DrawList& list, int width, int height, int margin)
{
    list.Clear();
    list.SetAreaSize(static_cast<float>(width), static_cast<float>(height));
    list.clearColor = Color::black();
    // Sorting a copy leaves the registry in enabling order; the stable sort keeps that order among
    // cameras of equal depth.
    std::vector<Camera*> cameras = RenderRegistry::cameras();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    bool first = true;
    const RenderQuality& quality = RenderQuality::Current();
    // Must be set before renderers submit: MeshRenderer::Submit reads drawDetails to decide
    // whether to queue its mesh.
    m_queue.minTriangleArea = quality.minTriangleArea;
    m_queue.particleShare = quality.particleShare;
    m_queue.drawDetails = quality.details;
    for (Camera* camera : cameras)
    {
        CameraProjection projection = camera->Projection();
        // The screen's insets, in the target's pixels.
        const float toTarget =
            Screen::height() > 0 ? static_cast<float>(height) / static_cast<float>(Screen::height()) : 1.0f;
        // With a target 1080 high on a 2160 screen, a bottom inset of 100 becomes 50, leaving 1030
        // rows if the top inset is 0.
        const int bottom = static_cast<int>(std::lround(static_cast<float>(Screen::bottomInset()) * toTarget));
        const int top = static_cast<int>(std::lround(static_cast<float>(Screen::topInset()) * toTarget));
        projection.SetPixelSize(width + 2 * margin, std::max(1, height - bottom - top));
        projection.SetPixelOffsetY(bottom);
        // Scales this frame's local projection, so the reduction does not build up from frame to
        // frame.
        projection.farClipPlane *= quality.drawDistance;
        m_queue.Begin(projection, RenderSettings::lighting());
        // Beside a window's drawing area the first camera's sky goes on (or its plain background).
        if (camera->drawSky)
        {
            const float horizon = m_queue.AddSky(camera->skyTop, camera->skyHorizon);
            if (first)
                list.AddSideLayer({.bottom = camera->skyHorizon,
                                   .top = camera->skyTop,
                                   .gradientFrom = horizon / static_cast<float>(std::max(1, height))});
        }
        else if (first)
            list.AddSideLayer({.bottom = projection.backgroundColor, .top = projection.backgroundColor});
        // A copy: a renderer may switch something off while it submits.
        for (IWorldRenderer* renderer : std::vector<IWorldRenderer*>(RenderRegistry::worldRenderers()))
            renderer->Submit(m_queue);
        // Kept from before the flush so that a later camera's background cannot replace the first
        // one's.
        const Color clear = list.clearColor;
        list.SetWide(margin > 0);
        m_queue.Flush(list, static_cast<float>(margin));
        list.SetWide(false);
        if (!first) list.clearColor = clear; // only the first camera clears
        first = false;
    }
    // Iterating a copy lets an overlay register or unregister while drawing without invalidating
    // the loop.
    std::vector<IOverlayDrawer*> overlays = RenderRegistry::overlays();
    std::stable_sort(overlays.begin(), overlays.end(), [](const IOverlayDrawer* a, const IOverlayDrawer* b) {
        return a->overlayOrder() < b->overlayOrder();
    });
    for (IOverlayDrawer* overlay : overlays)
    {
        overlay->DrawOverlay(list);
        // An overlay that forgot to pop its clip must not clip the next one.
        while (list.clipDepth() > 0) list.PopClipRect();
    }
}

} // namespace engine
