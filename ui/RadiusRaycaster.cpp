/*
 * Turns a pointer position into at most one hit on the caster's canvas. RaycastManual rejects
 * pointers outside the view, the static Raycast collects widgets whose enlarged area holds the
 * pointer and picks one with CompareGraphics, and RaycastManual then checks facing and blocking
 * before writing the record. Margins only decide who is a candidate; IsWithin measures against the
 * rectangle without them, so a direct touch can be told from a near one.
 */
#include "ui/RadiusRaycaster.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "ui/RadiusRaycastHandler.h"

#include <climits>
#include <limits>

using engine::Camera;
using engine::Rect;
using engine::Vector2;
using engine::ui::Canvas;
using engine::ui::Graphic;

namespace
{
/// A rectangle grown per side; the opposite edges stay where they are.
Rect Grow(const Rect& r, float left, float bottom, float right, float top)
{
    // Width and height take both sides because the origin moves too: x 0 and width 100 grown by 30
    // left and right become x -30 and width 160.
    return {r.x - left, r.y - bottom, r.width + left + right, r.height + bottom + top};
}

bool Holds(const Rect& r, const Vector2& p)
{
    // Edges count as inside, matching IsWithin, where a point on an edge has distance 0.
    return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

/// The widget's real rectangle in its own units: its rectangle, grown by the inner border offsets.
Rect RealRect(const Graphic& g, const RadiusTouchUI* touch)
{
    const Rect r = g.rectTransform().rect();
    if (!touch || !touch->m_useInnerBorderOffset) return r;
    return Grow(r, touch->m_innerBorderOffsetLeft, touch->m_innerBorderOffsetBottom, touch->m_innerBorderOffsetRight,
                touch->m_innerBorderOffsetTop);
}

const RadiusTouchUI* TouchOf(const Graphic& g)
{
    const RadiusTouchUI* t = g.gameObject()->GetComponent<RadiusTouchUI>();
    // A disabled component counts as absent, so its margins, offsets and priority all drop out.
    return t && t->enabled() ? t : nullptr;
}

int DepthOrder(const Graphic& g1, const Graphic& g2)
{
    // The greater depth comes first: depths 7 and 3 give -1.
    return g2.depth() < g1.depth() ? -1 : (g2.depth() > g1.depth() ? 1 : 0);
}
} // namespace

Canvas* RadiusRaycaster::canvas() const
{
    // Looked up on first use and then kept; a failed lookup is tried again on the next call.
    if (!m_Canvas) m_Canvas = gameObject()->GetComponent<Canvas>();
    return m_Canvas;
}

Camera* RadiusRaycaster::eventCamera() const
{
    const Canvas* c = canvas();
    if (!c || c->renderMode == Canvas::RenderMode::ScreenSpaceOverlay) return nullptr;
    return c->worldCamera();
}

int RadiusRaycaster::sortOrderPriority() const
{
    const Canvas* c = canvas();
    if (c && c->renderMode == Canvas::RenderMode::ScreenSpaceOverlay) return INT_MAX - c->sortingOrder;
    return BaseRaycaster::sortOrderPriority();
}

int RadiusRaycaster::renderOrderPriority() const
{
    const Canvas* c = canvas();
    if (c && c->renderMode == Canvas::RenderMode::ScreenSpaceOverlay) return INT_MAX - c->renderOrder();
    return BaseRaycaster::renderOrderPriority();
}

void RadiusRaycaster::OnEnable()
{
    if (RadiusRaycastHandler* handler = RadiusRaycastHandler::I()) handler->AddToList(this);
}

void RadiusRaycaster::OnDisable()
{
    // The handler keeps raw pointers, so a caster has to leave the list when it is disabled.
    if (RadiusRaycastHandler* handler = RadiusRaycastHandler::I()) handler->RemoveFromList(this);
}

void RadiusRaycaster::Raycast(const engine::ui::PointerEventData& eventData,
                              std::vector<engine::ui::RaycastResult>& resultAppendList)
{
    // With a handler present the pass runs through RaycastManual, and doing it here as well would
    // report the widget twice.
    if (!RadiusRaycastHandler::I()) RaycastManual(eventData, resultAppendList);
}

bool RadiusRaycaster::IsWithin(const Graphic& g, const Camera*, const Vector2& pointerPosition, const RadiusRaycaster*,
                               float& bestDistances)
{
    // Screen canvases are laid out in screen pixels whatever their camera, so the widget's own map
    // projects the pointer onto its plane.
    Vector2 p;
    if (!g.ScreenToLocal(pointerPosition, p))
    {
        // A widget the pointer cannot be projected onto ranks as farthest away, not as distance 0.
        bestDistances = std::numeric_limits<float>::max();
        return false;
    }
    const Rect r = RealRect(g, TouchOf(g));
    const float dx = p.x < r.xMin() ? r.xMin() - p.x : (p.x > r.xMax() ? p.x - r.xMax() : 0.0f);
    const float dy = p.y < r.yMin() ? r.yMin() - p.y : (p.y > r.yMax() ? p.y - r.yMax() : 0.0f);
    // Squared distance in the widget's own units, enough for ordering without a root. For x from 0
    // to 100, a pointer at x 110 and level with the widget gives dx 10, dy 0 and a result of 100.
    bestDistances = dx * dx + dy * dy;
    return Holds(r, p);
}

int RadiusRaycaster::CompareGraphics(const Graphic& g1, const Graphic& g2, const Camera* eventCamera,
                                     const Vector2& pointerPosition, const RadiusRaycaster& caster)
{
    if (&g1 == &g2) return 0;
    const RadiusTouchUI* t1 = TouchOf(g1);
    const RadiusTouchUI* t2 = TouchOf(g2);
    float d1 = 0.0f, d2 = 0.0f;
    const bool in1 = IsWithin(g1, eventCamera, pointerPosition, &caster, d1);
    const bool in2 = IsWithin(g2, eventCamera, pointerPosition, &caster, d2);
    // When both widgets have touch settings, or the global margin applies to all, the order is
    // priority, then a direct touch, then the nearer rectangle, then depth. Differing priorities
    // thus beat even a direct touch: High wins with the pointer in its margin over Normal right
    // under the pointer.
    if ((t1 && t2) || caster.m_globalRadiusOverload)
    {
        if (t1 && t2 && t1->m_priority != t2->m_priority) return t1->m_priority > t2->m_priority ? -1 : 1;
        if (in1 != in2) return in1 ? -1 : 1;
        // Equal distances give 1 whichever widget is g1, so the pass in Raycast keeps the
        // candidate it already holds.
        if (!in1) return d1 < d2 ? -1 : 1;
        return DepthOrder(g1, g2);
    }
    // Only g1 has touch settings here, so g2 is a candidate by its plain rectangle. Low always
    // yields to it and High always wins; Normal competes by depth when touched directly and yields
    // when only its margin was hit.
    if (t1)
    {
        if (t1->m_priority == RadiusTouchUI::Priority::Low) return 1;
        if (t1->m_priority == RadiusTouchUI::Priority::High) return -1;
        return in1 ? DepthOrder(g1, g2) : 1;
    }
    // The mirror case, with the signs turned because the touch settings belong to g2.
    if (t2)
    {
        if (t2->m_priority == RadiusTouchUI::Priority::Low) return -1;
        if (t2->m_priority == RadiusTouchUI::Priority::High) return 1;
        return in2 ? DepthOrder(g1, g2) : -1;
    }
    return DepthOrder(g1, g2);
}

void RadiusRaycaster::Raycast(Canvas& canvas, const Camera* eventCamera, const Vector2& pointerPosition,
                              std::vector<Graphic*>& results, const RadiusRaycaster& caster)
{
    // The scratch list is static and shared by all casters, so its content is valid only within
    // one call; clearing keeps its capacity.
    s_SortedGraphics.clear();
    for (Graphic* g : canvas.graphics())
    {
        if (g->depth() == -1 || !g->raycastTarget) continue;
        const RadiusTouchUI* touch = TouchOf(*g);
        Vector2 p;
        if (!g->ScreenToLocal(pointerPosition, p)) continue;
        Rect area = g->rectTransform().rect();
        if (touch || caster.m_globalRadiusOverload)
        {
            area = RealRect(*g, touch);
            // The widget's own margins apply if it asks for them. Otherwise the caster's X and Y
            // margins do, also for a widget with touch settings while m_globalRadiusOverload is
            // off.
            if (touch && touch->m_overloadGlobalTouchRadius)
                area = Grow(area, touch->m_touchRadiusLeft, touch->m_touchRadiusBottom, touch->m_touchRadiusRight,
                            touch->m_touchRadiusTop);
            else
                area = Grow(area, caster.m_globalRadiusOverloadX, caster.m_globalRadiusOverloadY,
                            caster.m_globalRadiusOverloadX, caster.m_globalRadiusOverloadY);
        }
        // The area is tested in local units, while the hit filters receive the original screen
        // position.
        if (!Holds(area, p) || !g->PassesHitFilters(pointerPosition)) continue;
        s_SortedGraphics.push_back(g);
    }
    if (s_SortedGraphics.empty()) return;
    // Only the first after ordering is kept, so a single pass picks it. (Mixed priorities make the order
    // intransitive, where a sort would have no well-defined first element anyway.)
    Graphic* best = s_SortedGraphics.front();
    for (Graphic* g : s_SortedGraphics)
        if (CompareGraphics(*g, *best, eventCamera, pointerPosition, caster) < 0) best = g;
    results.push_back(best);
}

void RadiusRaycaster::RaycastManual(const engine::ui::PointerEventData& eventData,
                                    std::vector<engine::ui::RaycastResult>& resultAppendList)
{
    Canvas* c = canvas();
    if (!c) return;
    const Camera* camera = eventCamera();
    const Vector2 position = eventData.position;
    Vector2 viewport;
    // Without a camera the position is divided by the screen size, so x 960 on a width of 1920
    // gives 0.5. The lower bound of 1 prevents division by zero.
    if (!camera)
        viewport = {position.x / static_cast<float>(std::max(1, engine::Screen::width())),
                    position.y / static_cast<float>(std::max(1, engine::Screen::height()))};
    else
    {
        const engine::Vector3 v = camera->ScreenToViewportPoint({position.x, position.y, 0});
        viewport = {v.x, v.y};
    }
    if (viewport.x < 0 || viewport.x > 1 || viewport.y < 0 || viewport.y > 1) return;

    // The maximum means that nothing blocks; it is lowered only for a non-overlay canvas with a
    // camera and a blocking mode set.
    float hitDistance = std::numeric_limits<float>::max();
    if (c->renderMode != Canvas::RenderMode::ScreenSpaceOverlay && blockingObjects != BlockingObjects::None && camera)
        hitDistance = engine::ui::BlockingGeometry::Distance(*camera, position, blockingObjects, m_BlockingMask);

    m_RaycastResults.clear();
    Raycast(*c, camera, position, m_RaycastResults, *this);
    for (Graphic* g : m_RaycastResults)
    {
        if (ignoreReversedGraphics)
        {
            const engine::Vector3 forward = camera ? camera->transform().forward() : engine::Vector3::forward();
            // Zero or less means the widget is edge-on or facing away. The winner is already
            // chosen, so rejecting it leaves this canvas without a hit.
            if (engine::Vector3::Dot(forward, g->transform().forward()) <= 0.0f) continue;
        }
        // A camera canvas stands at its plane distance in front of its camera.
        const float distance =
            !camera || c->renderMode == Canvas::RenderMode::ScreenSpaceOverlay ? 0.0f : c->planeDistance;
        // At equal distance the blocking object wins.
        if (distance >= hitDistance) continue;
        engine::ui::RaycastResult r;
        r.gameObject = g->gameObject();
        r.module = this;
        r.distance = distance;
        r.index = static_cast<int>(resultAppendList.size());
        r.depth = g->depth();
        r.screenPosition = position;
        resultAppendList.push_back(r);
    }
}

// World y grows upwards and the result downwards, hence the flip by screen height. At height 1080,
// a widget at y 540, 100 high with pivot 0.5, gets its top at 1080 - 540 - 50 = 490. Without a
// RectTransform the result is a default rectangle.
Rect RadiusRaycaster::RectTransformToScreenSpace(engine::Transform& transform)
{
    const auto* rect = transform.gameObject()->GetComponent<engine::ui::RectTransform>();
    if (!rect) return {};
    const engine::Vector3 scale = transform.lossyScale();
    const engine::Vector2 size = rect->size();
    const float width = size.x * scale.x;
    const float height = size.y * scale.y;
    const engine::Vector3 world = transform.position();
    return {world.x - width * rect->pivot().x,
            (static_cast<float>(engine::Screen::height()) - world.y) - height * (1.0f - rect->pivot().y), width,
            height};
}
