#pragma once

#include "engine/core/Component.h"
#include "engine/ui/TextAnchor.h"

#include <vector>

namespace engine::ui
{

class RectTransform;

/// Inner margins of a layout group, in canvas units.
struct RectOffset
{
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

/// Places the active children of its widget (those without `LayoutElement::ignoreLayout`) every canvas
/// pass. Children it places are anchored at the top-left corner of the group.
class LayoutGroup : public Component
{
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    /// Places the children.
    virtual void SetLayout() = 0;
    /// The size the children need along an axis (0 x, 1 y), padding included.
    virtual float PreferredSize(int axis) const = 0;

protected:
    RectTransform& rectTransform() const;
    void CollectChildren(std::vector<RectTransform*>& out) const;
    /// Gives every collected child point anchors at the group's top-left corner, keeping its size.
    void AnchorChildrenTopLeft() const;
    /// Share of the free space put before the children along an axis (0, 0.5 or 1).
    float AlignmentOnAxis(int axis) const;
    /// Puts a child at `position` from the group's left (axis 0) or top (axis 1) edge, `size` long.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);

    mutable std::vector<RectTransform*> m_children; // scratch, reused every pass
};

} // namespace engine::ui
