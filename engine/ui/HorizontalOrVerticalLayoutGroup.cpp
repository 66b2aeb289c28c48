/*
 * Lines children up along a main axis and aligns them on the other; m_vertical picks which axis is
 * which. Both measuring and placing take child sizes from ChildSize, so they start from the same
 * numbers. SetLayout collects and re-anchors the children before the two axis steps, which read
 * the shared m_children list.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine::ui
{

float HorizontalOrVerticalLayoutGroup::ChildSize(const RectTransform& child, int axis) const
{
    if (Controls(axis)) return LayoutUtility::GetPreferredSize(child, axis);
    const Vector2 size = child.size();
    return axis == 0 ? size.x : size.y;
}

float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) const
{
    CollectChildren(m_children);
    // True for the height of a column and for the width of a row.
    const bool mainAxis = (axis == 1) == m_vertical;
    float total = 0.0f;
    for (const RectTransform* child : m_children)
    {
        const float size = ChildSize(*child, axis);
        // Sizes add up along the main axis; across it the largest child decides.
        total = mainAxis ? total + size : std::max(total, size);
    }
    // Three children of 50 with spacing 10 need 150 + 2 * 10 = 170. The empty check matters
    // because size() - 1 is unsigned and would wrap.
    if (mainAxis && !m_children.empty()) total += spacing * static_cast<float>(m_children.size() - 1);
    return total + (axis == 0 ? padding.left + padding.right : padding.top + padding.bottom);
}

void HorizontalOrVerticalLayoutGroup::SetLayout()
{
    CollectChildren(m_children);
    if (m_children.empty()) return;
    AnchorChildrenTopLeft();
    const Vector2 size = rectTransform().size();
    const float width = size.x - padding.left - padding.right;
    const float height = size.y - padding.top - padding.bottom;
    LayoutMainAxis(m_vertical ? 1 : 0, m_vertical ? height : width);
    LayoutCrossAxis(m_vertical ? 0 : 1, m_vertical ? width : height);
}

void HorizontalOrVerticalLayoutGroup::LayoutMainAxis(int axis, float available)
{
    const std::size_t n = m_children.size();
    // SetLayout has returned already when there are no children, so n - 1 cannot wrap.
    float used = spacing * static_cast<float>(n - 1);
    float flexible = 0.0f;
    for (const RectTransform* child : m_children)
    {
        used += ChildSize(*child, axis);
        // With force-expand a child that asks for no flexible space still weighs 1 and gets a
        // share.
        flexible += Expands(axis) ? std::max(1.0f, LayoutUtility::GetFlexibleSize(*child, axis))
                                  : LayoutUtility::GetFlexibleSize(*child, axis);
    }
    // Children that need more than the available space are not shrunk; they run past the end.
    const float extra = std::max(0.0f, available - used);
    // Free space goes to the children that can grow; without any, the row moves by the alignment.
    const bool share = extra > 0.0f && flexible > 0.0f;
    float position = (axis == 0 ? padding.left : padding.top) + (share ? 0.0f : extra * AlignmentOnAxis(axis));
    for (RectTransform* child : m_children)
    {
        float childSize = ChildSize(*child, axis);
        float slot = childSize;
        if (share)
        {
            // Must be the same formula as in the sum above, or the shares would not add up to the
            // free space.
            const float weight = Expands(axis) ? std::max(1.0f, LayoutUtility::GetFlexibleSize(*child, axis))
                                               : LayoutUtility::GetFlexibleSize(*child, axis);
            // With 90 to share and weights 1 and 2, the slots grow by 30 and 60.
            slot += extra * weight / flexible;
            if (Controls(axis)) childSize = slot;
        }
        // A controlled child fills its slot, so the offset is 0; one that keeps its own size is
        // aligned inside the slot.
        SetChildAlongAxis(*child, axis, position + (slot - childSize) * AlignmentOnAxis(axis), childSize);
        position += slot + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::LayoutCrossAxis(int axis, float available)
{
    const float start = axis == 0 ? padding.left : padding.top;
    for (RectTransform* child : m_children)
    {
        float childSize = ChildSize(*child, axis);
        // Stretching needs both flags; a child whose size is not controlled is only aligned in the
        // available space.
        if (Controls(axis) && Expands(axis)) childSize = available;
        SetChildAlongAxis(*child, axis, start + (available - childSize) * AlignmentOnAxis(axis), childSize);
    }
}

} // namespace engine::ui
