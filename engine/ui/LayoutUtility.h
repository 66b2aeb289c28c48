#pragma once

namespace engine::ui
{

class RectTransform;

/// The sizes a widget asks for along an axis (0 x, 1 y): its `LayoutElement`, else its layout group,
/// else its graphic's natural size (a text's, a sprite's), else nothing.
class LayoutUtility
{
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
};

} // namespace engine::ui
