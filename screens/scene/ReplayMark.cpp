#include "screens/scene/ReplayMark.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Palette.h"
#include "screens/shared/UiFactory.h"

#include <cmath>
#include <cstdio>

using engine::GameObject;
namespace ui = engine::ui;

namespace
{
// Above the result page (50), under the loading page (100): the mark stays on the watched run's end.
constexpr int MARK_ORDER = 60;
constexpr engine::Vector2 PLATE_SIZE{420, 140};
// Bottom left, beside the player's figure (not over it) and below the result page's buttons: clear of the HUD,
// the pages' texts and every button.
constexpr engine::Vector2 PLATE_PLACE{30, 40};
} // namespace

ReplayMark* ReplayMark::Create()
{
    GameObject* root = GameObject::Create("ReplayMark");
    root->AddComponent<ui::Canvas>()->sortingOrder = MARK_ORDER;
    auto* scaler = root->AddComponent<ui::CanvasScaler>();
    scaler->referenceResolution = {UiFactory::REFERENCE_WIDTH, UiFactory::REFERENCE_HEIGHT};
    scaler->matchWidthOrHeight = 0.5f;
    ui::Image* plate = UiFactory::DarkPlate(root, "MarkPlate", PLATE_SIZE);
    plate->raycastTarget = false;
    // A third layer: the plate stands over the winter road's white snow as well as over the sky.
    UiFactory::Picture(plate->gameObject(), "Shade", "plate_dark", {0, 0})->rectTransform().StretchToParent();
    ui::RectTransform& rect = plate->rectTransform();
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetPivot({0.0f, 0.0f});
    rect.SetAnchoredPosition(PLATE_PLACE);
    auto* mark = root->AddComponent<ReplayMark>();
    mark->m_label = UiFactory::Label(plate->gameObject(), "MarkText", Words(1.0, false), 44, {400, 70}, {0, 22},
                                     Palette::WHITE, true);
    mark->m_keys =
        UiFactory::Label(plate->gameObject(), "MarkKeys", KEYS, 21, {400, 40}, {0, -40}, Palette::WHITE, true);
    return mark;
}

std::string ReplayMark::Words(double speed, bool paused)
{
    if (paused) return std::string(MARK) + " " + PAUSED;
    char figure[16];
    // 0.5x, 1x, 2x: a whole speed without its decimals.
    if (std::floor(speed) == speed)
        std::snprintf(figure, sizeof figure, "%.0fx", speed);
    else
        std::snprintf(figure, sizeof figure, "%.1fx", speed);
    return std::string(MARK) + " " + figure;
}

void ReplayMark::Show(double speed, bool paused)
{
    if (m_label) m_label->SetText(Words(speed, paused));
}

void ReplayMark::ShowEnded()
{
    if (m_label) m_label->SetText(MARK);
    if (m_keys) m_keys->gameObject()->SetActive(false);
}
