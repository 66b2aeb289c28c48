/*
 * Finds the graphics under the pointer on the canvas that shares its object and appends them as
 * hits for EventSystem to rank. Raycast filters by the state of the last canvas pass, sorts by
 * depth, and drops the whole set if scene geometry is in front. The two priority methods use the
 * canvas's own order for an overlay and the base class's value otherwise.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine::ui
{

Canvas* GraphicRaycaster::canvas() const
{
    return gameObject()->GetComponent<Canvas>();
}

Camera* GraphicRaycaster::eventCamera() const
{
    const Canvas* c = canvas();
    // A null camera also makes Raycast skip the geometry test, since nothing in the scene can
    // cover an overlay.
    if (!c || c->renderMode == Canvas::RenderMode::ScreenSpaceOverlay) return nullptr;
    return c->worldCamera() ? c->worldCamera() : Camera::main();
}

int GraphicRaycaster::sortOrderPriority() const
{
    const Canvas* c = canvas();
    return c && c->renderMode == Canvas::RenderMode::ScreenSpaceOverlay ? c->sortingOrder
                                                                        : BaseRaycaster::sortOrderPriority();
}

int GraphicRaycaster::renderOrderPriority() const
{
    const Canvas* c = canvas();
    return c && c->renderMode == Canvas::RenderMode::ScreenSpaceOverlay ? c->renderOrder()
                                                                        : BaseRaycaster::renderOrderPriority();
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList)
{
    Canvas* c = canvas();
    if (!c || !c->isActiveAndEnabled()) return;
    const Vector2 p = eventData.position;
    if (p.x < 0 || p.y < 0 || p.x > static_cast<float>(Screen::width()) || p.y > static_cast<float>(Screen::height()))
        return;
    // The list is a member so that its storage is reused between raycasts.
    m_hits.clear();
    for (Graphic* g : c->graphics())
    {
        // A negative depth means the last pass did not reach the graphic, so its stored transform
        // and mask may be out of date.
        if (!g->raycastTarget || g->depth() < 0 || !g->ContainsScreenPoint(p) || !g->PassesHitFilters(p)) continue;
        // A graphic turned edge-on gives 0 and one turned by half a circle about its y axis gives
        // -1; both are left out.
        if (ignoreReversedGraphics && Vector3::Dot(g->transform().forward(), Vector3::forward()) <= 0.0f) continue;
        m_hits.push_back(g);
    }
    std::sort(m_hits.begin(), m_hits.end(), [](const Graphic* a, const Graphic* b) { return a->depth() > b->depth(); });
    const float distance = c->renderMode == Canvas::RenderMode::ScreenSpaceOverlay ? 0.0f : c->planeDistance;
    // One test at planeDistance stands for the whole canvas. With a distance of 100, geometry at
    // 100 blocks all its hits and geometry at 101 blocks none.
    if (const Camera* camera = eventCamera();
        camera && blockingObjects != BlockingObjects::None &&
        BlockingGeometry::Distance(*camera, p, blockingObjects, blockingMask) <= distance)
        return;
    for (Graphic* g : m_hits)
    {
        RaycastResult r;
        r.gameObject = g->gameObject();
        r.module = this;
        r.distance = distance;
        // Counts on from the hits of earlier modules, so the comparer's last tie-break keeps the
        // order in which hits were appended.
        r.index = static_cast<int>(resultAppendList.size());
        r.depth = g->depth();
        r.sortingOrder = c->sortingOrder;
        r.screenPosition = p;
        resultAppendList.push_back(r);
    }
}

} // namespace engine::ui
