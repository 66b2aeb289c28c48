/*
 * Builds a stand-alone advertisement panel in code and runs its countdown. Create makes the
 * hierarchy once and hides it; Show fills in the title, stores the callback and starts the time,
 * and Update counts down. The end of the countdown and the close button both lead to Finish, which
 * hides the panel and reports the result, so the same panel serves one advertisement after
 * another.
 */
#include "ads/LocalAdPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/PlatformLog.h"

#include <cmath>

namespace ui = engine::ui;

namespace
{
/// Over every page of the game.
constexpr int SORTING_ORDER = 900;

ui::Image* Box(engine::GameObject* parent, const char* name, const char* sprite, engine::Vector2 size,
               engine::Vector2 position)
{
    auto* image = engine::GameObject::Create(name, parent)->AddComponent<ui::Image>();
    image->SetSprite(sprite);
    // A sprite with a border is drawn sliced, which keeps its corners undistorted at any size.
    if (image->sprite() && image->sprite()->hasBorder()) image->type = ui::Image::Type::Sliced;
    image->rectTransform().SetSizeDelta(size);
    image->rectTransform().SetAnchoredPosition(position);
    return image;
}

ui::Text* Words(engine::GameObject* parent, const char* name, const std::string& text, int size,
                engine::Vector2 position, engine::Color color)
{
    auto* label = engine::GameObject::Create(name, parent)->AddComponent<ui::Text>(text, size);
    label->SetColor(color);
    label->wrap = false;
    // Labels take no touches, so they cannot cover a button. The box height follows the font: size
    // 50 gives 80.
    label->raycastTarget = false;
    label->rectTransform().SetSizeDelta({760, static_cast<float>(size) * 1.6f});
    label->rectTransform().SetAnchoredPosition(position);
    return label;
}
} // namespace

LocalAdPanel* LocalAdPanel::Create(engine::GameObject* parent)
{
    engine::GameObject* root = engine::GameObject::Create("LocalAdPanel", parent);
    auto* canvas = root->AddComponent<ui::Canvas>();
    canvas->sortingOrder = SORTING_ORDER;
    root->AddComponent<ui::CanvasScaler>()->matchWidthOrHeight = 0.5f;
    root->AddComponent<ui::GraphicRaycaster>();
    auto* panel = root->AddComponent<LocalAdPanel>();

    // The shade takes every touch, so nothing under the advertisement reacts.
    auto* shade = engine::GameObject::Create("Shade", root)->AddComponent<ui::Image>();
    shade->SetColor({0.06f, 0.08f, 0.18f, 0.78f});
    shade->rectTransform().StretchToParent();
    panel->m_panel = Box(root, "AdBox", "ui/panel", {860, 720}, {0, 0})->gameObject();
    Box(panel->m_panel, "Badge", "ui/panel_header", {300, 110}, {0, 330});
    Words(panel->m_panel, "AdLabel", "Ad", 60, {0, 336}, engine::Color::white());
    panel->m_title = Words(panel->m_panel, "Title", "", 50, {0, 170}, engine::Color::FromHex(0x2B3A67));
    panel->m_count = Words(panel->m_panel, "Countdown", "", 150, {0, -20}, engine::Color::FromHex(0xE8940F));
    Words(panel->m_panel, "Note", "A short break from our sponsor", 36, {0, -170}, engine::Color::FromHex(0x5A6B94));
    ui::Image* close = Box(panel->m_panel, "ButtonClose", "ui/button_round_red", {130, 130}, {360, 290});
    // The icon lies over the button's image and leaves the touches to it.
    Box(close->gameObject(), "Icon", "ui/icon_close", {64, 64}, {0, 4})->raycastTarget = false;
    auto* button = close->gameObject()->AddComponent<ui::Button>();
    button->SetTargetGraphic(close);
    button->onClick.AddListener([panel] { panel->Close(); });
    root->SetActive(false);
    return panel;
}

// A refused call neither keeps nor calls `finished`, so the caller has to handle false itself.
bool LocalAdPanel::Show(const std::string& kind, Finished finished)
{
    if (m_showing) return false;
    m_showing = true;
    m_finished = std::move(finished);
    m_timeLeft = COUNTDOWN;
    m_title->SetText(kind);
    m_count->SetText(std::to_string(static_cast<int>(COUNTDOWN)));
    gameObject()->SetActive(true);
    PlatformLog::Info("[Ad] local " + kind + " shows for " + std::to_string(static_cast<int>(COUNTDOWN)) + " s");
    return true;
}

void LocalAdPanel::Close()
{
    // Ignored when nothing shows, so a late press cannot report a second result.
    if (m_showing) Finish(false);
}

void LocalAdPanel::Update()
{
    if (!m_showing) return;
    // Unscaled time keeps the countdown running when the game's time scale is 0.
    m_timeLeft -= engine::Time::unscaledDeltaTime();
    if (m_timeLeft <= 0.0f)
    {
        Finish(true);
        return;
    }
    // Rounded up: 2.4 s left reads "3", and "0" is never shown because the advertisement finishes
    // first.
    m_count->SetText(std::to_string(static_cast<int>(std::ceil(m_timeLeft))));
}

// The state is reset and the callback moved out before it is called, so the callback may call Show
// for the next advertisement. Were it called first, Show would refuse, or the clean-up would wipe
// the new request.
void LocalAdPanel::Finish(bool completed)
{
    m_showing = false;
    PlatformLog::Info(std::string("[Ad] local ") + m_title->text() + (completed ? " completed" : " closed early"));
    gameObject()->SetActive(false);
    Finished finished = std::move(m_finished);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    m_finished = nullptr;
    if (finished) finished(completed);
}
