/*
 * Answers how much room a widget wants along an axis by asking its components in a fixed order,
 * the first usable answer winning. Negative values count as not set, and the preferred size is
 * raised to the minimum where it falls short.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine::ui
{
namespace
{
// Treats a disabled element as absent.
const LayoutElement* ElementOf(const RectTransform& rect)
{
    const LayoutElement* e = rect.gameObject()->GetComponent<LayoutElement>();
    return e && e->enabled() ? e : nullptr;
}
} // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis)
{
    const LayoutElement* e = ElementOf(rect);
    const float value = e ? (axis == 0 ? e->minWidth : e->minHeight) : -1.0f;
    // Turns the unset −1 into 0.
    return std::max(0.0f, value);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis)
{
    const float minimum = GetMinSize(rect, axis);
    // A preferred size of 0 counts as set and ends the search. With minimum 50 and preferred 30
    // the result is 50.
    if (const LayoutElement* e = ElementOf(rect))
        if (const float v = axis == 0 ? e->preferredWidth : e->preferredHeight; v >= 0.0f) return std::max(minimum, v);
    const GameObject* go = rect.gameObject();
    // An enabled group settles the answer, so a graphic on the same object is not asked.
    if (const LayoutGroup* group = go->GetComponent<LayoutGroup>(); group && group->enabled())
        return std::max(minimum, group->PreferredSize(axis));
    if (const Graphic* g = go->GetComponent<Graphic>(); g && g->enabled())
        if (const float v = axis == 0 ? g->PreferredWidth() : g->PreferredHeight(); v >= 0.0f)
            return std::max(minimum, v);
    return minimum;
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis)
{
    const LayoutElement* e = ElementOf(rect);
    const float value = e ? (axis == 0 ? e->flexibleWidth : e->flexibleHeight) : -1.0f;
    return std::max(0.0f, value);
}

} // namespace engine::ui
