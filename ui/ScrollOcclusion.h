#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

#include <vector>

namespace engine::ui
{
class ContentSizeFitter;
class GridLayoutGroup;
class HorizontalLayoutGroup;
class RectTransform;
class ScrollRect;
class VerticalLayoutGroup;
} // namespace engine::ui

/// Switches off the items of a long scroll list that are scrolled out of view. At the first scroll it
/// switches the content's layout off for good, so that items keep their places while some are off.
class ScrollOcclusion : public engine::Component
{
public:
    bool InitByUser = false;

    /// Takes the scroll view and its items (the main menu calls it when it first runs).
    void Init();
    /// Called by the scroll view on every scroll once `Init` subscribed it.
    void OnScroll(engine::Vector2 pos);
    void DisableGridComponents();

    const std::vector<engine::ui::RectTransform*>& Items() const { return items; }
    float DisableMarginY() const { return _disableMarginY; }
    float DisableMarginX() const { return _disableMarginX; }

private:
    engine::ui::ScrollRect* _scrollRect = nullptr;
    engine::ui::ContentSizeFitter* _contentSizeFitter = nullptr;
    engine::ui::VerticalLayoutGroup* _verticalLayoutGroup = nullptr;
    engine::ui::HorizontalLayoutGroup* _horizontalLayoutGroup = nullptr;
    engine::ui::GridLayoutGroup* _gridLayoutGroup = nullptr;
    bool _isVertical = false;
    bool _isHorizontal = false;
    float _disableMarginX = 0.0f;
    float _disableMarginY = 0.0f;
    bool hasDisabledGridComponents = false;
    std::vector<engine::ui::RectTransform*> items;
    float _contentWidth = 0.0f;
    float _contentHeigh = 0.0f;
};
