/*
 * Hides list items by position whenever the list scrolls. Init collects the content's children and
 * subscribes OnScroll; the first scroll event fixes the cull margins and turns the layout
 * components off, and each event, the first included, tests the items against those margins. The
 * margins use this component's own rectangle, so its object needs a RectTransform.
 */
#include "ui/ScrollOcclusion.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/PlatformLog.h"

using engine::ui::RectTransform;

// Each call adds a listener and appends the children again, so it is to run once per list.
// Children added to the content later are not tracked.
void ScrollOcclusion::Init()
{
    _scrollRect = GetComponent<engine::ui::ScrollRect>();
    if (!_scrollRect || !_scrollRect->content())
    {
        PlatformLog::Error("ScrollRect = Null");
        return;
    }
    _scrollRect->onValueChanged.AddListener([this](engine::Vector2 pos) { OnScroll(pos); });
    _isHorizontal = _scrollRect->horizontal;
    _isVertical = _scrollRect->vertical;
    engine::GameObject* content = _scrollRect->content()->gameObject();
    for (std::size_t i = 0; i < content->GetChildCount(); ++i)
        if (auto* item = content->GetChild(i)->GetComponent<RectTransform>()) items.push_back(item);
    _verticalLayoutGroup = content->GetComponent<engine::ui::VerticalLayoutGroup>();
    _horizontalLayoutGroup = content->GetComponent<engine::ui::HorizontalLayoutGroup>();
    _gridLayoutGroup = content->GetComponent<engine::ui::GridLayoutGroup>();
    _contentSizeFitter = content->GetComponent<engine::ui::ContentSizeFitter>();
    if (!items.empty())
    {
        // Half of the first item's size stands for every item, so they are expected to be alike.
        const engine::Vector2 size = items.front()->size();
        _contentHeigh = size.y * 0.5f;
        _contentWidth = size.x * 0.5f;
    }
    PlatformLog::Info("NAME : " + content->name());
    content->transform().SetLocalPosition({0.0f, -100.0f, 0.0f});
}

void ScrollOcclusion::DisableGridComponents()
{
    const engine::Vector2 viewSize = GetComponent<RectTransform>()->size();
    const engine::Vector2 firstDelta = items.empty() ? engine::Vector2{} : items.front()->sizeDelta();
    // With a view 800 high and a first item of 100 the margin is 900. An axis that does not scroll
    // keeps 0, and OnScroll ignores its result.
    if (_isVertical) _disableMarginY = viewSize.y + firstDelta.y;
    if (_isHorizontal) _disableMarginX = viewSize.x + firstDelta.x;
    if (_verticalLayoutGroup) _verticalLayoutGroup->SetEnabled(false);
    if (_horizontalLayoutGroup) _horizontalLayoutGroup->SetEnabled(false);
    if (_contentSizeFitter) _contentSizeFitter->SetEnabled(false);
    if (_gridLayoutGroup) _gridLayoutGroup->SetEnabled(false);
    hasDisabledGridComponents = true;
}

void ScrollOcclusion::OnScroll(engine::Vector2)
{
    // This has to come before any item goes off, because an active layout group would close the
    // gap and shift the rest.
    if (!hasDisabledGridComponents) DisableGridComponents();
    const engine::Transform& view = transform();
    for (RectTransform* item : items)
    {
        const engine::Vector3 p = view.InverseTransformPoint(item->transform().position());
        // With margin 900 and half height 50, an item stays on from y = -950 to y = 900 in the
        // view's local space.
        const bool outVertically = p.y < -_disableMarginY - _contentHeigh || p.y > _disableMarginY;
        const bool outHorizontally = p.x < -_disableMarginX - _contentWidth || p.x > _disableMarginX;
        engine::GameObject* go = item->gameObject();
        if (_isVertical && !_isHorizontal)
            go->SetActive(!outVertically);
        else if (_isHorizontal && !_isVertical)
            go->SetActive(!outHorizontally);
        else if (_isVertical && _isHorizontal)
            go->SetActive(!outVertically && !outHorizontally);
    }
}
