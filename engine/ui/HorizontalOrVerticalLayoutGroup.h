#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine::ui
{

/// Children in one row or one column, `spacing` apart. With `childControl…` the group sets the
/// children's sizes from what they ask for (`LayoutUtility`), else it keeps their sizes; with
/// `childForceExpand…` free space is shared out among the children.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup
{
public:
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    void SetLayout() override;
    float PreferredSize(int axis) const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_vertical(vertical) {}

private:
    float ChildSize(const RectTransform& child, int axis) const;
    bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool Expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
    void LayoutMainAxis(int axis, float available);
    void LayoutCrossAxis(int axis, float available);

    bool m_vertical;
};

} // namespace engine::ui
