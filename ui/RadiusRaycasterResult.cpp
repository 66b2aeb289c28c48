/*
 * Ranks hits from different canvases, which share no common depth order, by measuring each widget
 * again through its own caster.
 */
#include "ui/RadiusRaycasterResult.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "ui/RadiusRaycaster.h"

int RadiusRaycasterResult::Compare(const RadiusRaycasterResult& r1, const RadiusRaycasterResult& r2)
{
    if (r1.m_list.empty() || r2.m_list.empty()) return 0;
    const engine::GameObject* o1 = r1.m_list.front().gameObject;
    const engine::GameObject* o2 = r2.m_list.front().gameObject;
    const engine::ui::Graphic* g1 = o1 ? o1->GetComponent<engine::ui::Graphic>() : nullptr;
    const engine::ui::Graphic* g2 = o2 ? o2->GetComponent<engine::ui::Graphic>() : nullptr;
    // Hits that cannot be compared count as equal, so the handler keeps the one it has.
    if (!g1 || !g2 || g1 == g2) return 0;
    float d1 = 0.0f, d2 = 0.0f;
    const bool in1 =
        RadiusRaycaster::IsWithin(*g1, r1.m_rayCaster->eventCamera(), r1.m_eventData->position, r1.m_rayCaster, d1);
    const bool in2 =
        RadiusRaycaster::IsWithin(*g2, r2.m_rayCaster->eventCamera(), r2.m_eventData->position, r2.m_rayCaster, d2);
    if (in1 != in2) return in1 ? -1 : 1;
    // Distance matters only when both touches are near misses; two direct hits go on to the canvas
    // order.
    if (!in1 && d1 != d2) return d1 < d2 ? -1 : 1;
    // canvas() is not null here, since a caster without a canvas returns no hit and the empty-list
    // check has already returned.
    const int order1 = r1.m_rayCaster->canvas()->sortingOrder;
    const int order2 = r2.m_rayCaster->canvas()->sortingOrder;
    if (order1 != order2) return order1 > order2 ? -1 : 1;
    return g1->depth() < g2->depth() ? -1 : (g1->depth() > g2->depth() ? 1 : 0);
}
