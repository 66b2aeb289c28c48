/*
 * Gives layout groups the steps they share: finding the children to place, anchoring them and
 * positioning them along one axis. `AnchorChildrenTopLeft` works on `m_children`, so that list has
 * to be collected first. `SetChildAlongAxis` counts on those anchors, because it writes the size
 * as a size delta and measures from the top-left corner.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui
{

RectTransform& LayoutGroup::rectTransform() const
{
    // Adds the missing rectangle on first use, so even this const call can change the object.
    RectTransform* rect = gameObject()->GetComponent<RectTransform>();
    if (!rect) rect = gameObject()->AddComponent<RectTransform>();
    return *rect;
}

void LayoutGroup::CollectChildren(std::vector<RectTransform*>& out) const
{
    out.clear();
    const GameObject* go = gameObject();
    for (std::size_t i = 0; i < go->GetChildCount(); ++i)
    {
        const GameObject* child = go->GetChild(i);
        if (!child->activeSelf()) continue;
        RectTransform* rect = child->GetComponent<RectTransform>();
        if (!rect) continue;
        // A disabled `LayoutElement` does not leave its child out.
        if (const LayoutElement* e = child->GetComponent<LayoutElement>(); e && e->enabled() && e->ignoreLayout)
            continue;
        out.push_back(rect);
    }
}

float LayoutGroup::AlignmentOnAxis(int axis) const
{
    const int index = static_cast<int>(childAlignment);
    // Reads the value as three columns by three rows: 5 is column 2, row 1, giving 1 across and
    // 0.5 down.
    return static_cast<float>(axis == 0 ? index % 3 : index / 3) * 0.5f;
}

void LayoutGroup::AnchorChildrenTopLeft() const
{
    const Vector2 topLeft{0.0f, 1.0f};
    for (RectTransform* child : m_children)
        if (child->anchorMin() != topLeft || child->anchorMax() != topLeft)
        {
            // Keep the size the child had under its old anchors.
            const Vector2 size = child->size();
            child->SetAnchors(topLeft, topLeft);
            child->SetSizeDelta(size);
        }
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size)
{
    Vector2 sizeDelta = child.sizeDelta();
    (axis == 0 ? sizeDelta.x : sizeDelta.y) = size;
    child.SetSizeDelta(sizeDelta);
    // The anchored position refers to the pivot, and y points up: position 10, size 40 and pivot
    // 0.5 give y = −30.
    Vector2 anchored = child.anchoredPosition();
    if (axis == 0)
        anchored.x = position + size * child.pivot().x;
    else
        anchored.y = -position - size * (1.0f - child.pivot().y);
    child.SetAnchoredPosition(anchored);
}

} // namespace engine::ui
