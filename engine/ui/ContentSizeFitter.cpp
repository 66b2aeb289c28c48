/*
 * Resizes its own widget from LayoutUtility's minimum or preferred size, and leaves an
 * unconstrained axis as it was.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui
{

void ContentSizeFitter::SetLayout()
{
    RectTransform* rect = gameObject()->GetComponent<RectTransform>();
    if (!rect) return;
    const FitMode modes[2] = {horizontalFit, verticalFit};
    // Width is set before height, so a height that depends on the width, as in
    // GridLayoutGroup::PreferredSize, can be measured against the new width.
    for (int axis = 0; axis < 2; ++axis)
    {
        if (modes[axis] == FitMode::Unconstrained) continue;
        const float size = modes[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                           : LayoutUtility::GetPreferredSize(*rect, axis);
        rect->SetSizeWithCurrentAnchors(axis, size);
    }
}

} // namespace engine::ui
