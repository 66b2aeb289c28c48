#pragma once

#include "engine/ui/PointerEventData.h"

#include <vector>

class RadiusRaycaster;

/// One caster's answer for one pointer in a handler pass (pooled by `RadiusRaycastHandler`).
class RadiusRaycasterResult
{
public:
    const engine::ui::PointerEventData* m_eventData = nullptr;
    RadiusRaycaster* m_rayCaster = nullptr;
    /// At most one hit.
    std::vector<engine::ui::RaycastResult> m_list;

    RadiusRaycasterResult() { m_list.reserve(1); }

    /// Order of two casters' hits (negative: r1 first): a hit really on its widget first, else the nearer
    /// one, else the higher canvas, else the lower drawing depth.
    static int Compare(const RadiusRaycasterResult& r1, const RadiusRaycasterResult& r2);
};
