/*
 * Builds one full-screen canvas in code, leaves it inactive, and lets Open fill it with an
 * advertisement's sprites and texts. Open also picks the state: a length above zero shows the
 * countdown group and hides the close button, any other length does the reverse. The page does not
 * time the video itself: the time left comes in through ShowTimeLeft, and ShowRewardGranted then
 * swaps the countdown for the reward plate and brings the close button. Buttons and the back key
 * just call m_onClose or m_onClick, so the page stays up until Hide.
 */
#include "ads/network/LocalAdPage.h"

#include "ads/network/AdWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/FocusLayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <string>

namespace ui = engine::ui;
using AdWidgets::Picture;
using AdWidgets::Words;

namespace
{
constexpr engine::Color INK = engine::Color::FromHex(0x2B3A67);
constexpr engine::Color GOLD = engine::Color::FromHex(0xE8940F);
constexpr float BAR_WIDTH = 760.0f;
/// Degrees a second the rays behind the picture turn, and how far and fast the picture breathes.
constexpr float RAYS_SPEED = 24.0f;
constexpr float PULSE = 0.05f;
constexpr float PULSE_SPEED = 3.0f;
} // namespace

LocalAdPage* LocalAdPage::Create(engine::GameObject* parent)
{
    engine::GameObject* root = AdWidgets::Canvas("LocalAdPage", parent, SORTING_ORDER, {1080, 1920});
    auto* page = root->AddComponent<LocalAdPage>();
    // Keys and a pad reach its buttons as a finger does, starting on the way out once it may be taken, as a
    // phone's advertisement offers its close first.
    root->AddComponent<ui::FocusLayer>()->m_startOn = {"ButtonClose", "ButtonAd"};
    page->m_backdrop = Picture(root, "Backdrop", "ui/bg_forest", {0, 0}, {0, 0});
    page->m_backdrop->rectTransform().StretchToParent();
    // The shade takes every touch, so nothing of the game under the advertisement reacts.
    auto* shade = Picture(root, "Shade", "", {0, 0}, {0, 0});
    shade->rectTransform().StretchToParent();
    shade->SetColor({0.05f, 0.07f, 0.16f, 0.55f});

    // Rays, frame and picture share the centre (0, 300) and shrink from 1200 to 640 to 560, so the
    // frame shows as a border of 40 around the picture.
    page->m_rays = Picture(root, "Rays", "ui/rays", {1200, 1200}, {0, 300});
    // Decoration lets touches through, so they end at the shade or at a button.
    page->m_rays->raycastTarget = false;
    page->m_rays->reachesBars = true;
    Picture(root, "Frame", "ui/panel", {640, 640}, {0, 300})->raycastTarget = false;
    page->m_picture = Picture(root, "Art", "ui/bg_forest", {560, 560}, {0, 300});
    page->m_picture->raycastTarget = false;

    Picture(root, "Badge", "ui/panel_header", {220, 96}, {-390, 860})->raycastTarget = false;
    Words(root, "BadgeLabel", "Ad", 52, {200, 80}, {-390, 866}, engine::Color::white(), true);
    page->m_title = Words(root, "Title", "", 72, {1000, 110}, {0, -140}, engine::Color::white(), true);
    page->m_line = Words(root, "Line", "", 42, {1000, 70}, {0, -240}, engine::Color::white(), false);

    // The callback is looked up at the press, so it can be set after Create; while it is empty a
    // press does nothing.
    ui::Image* action = AdWidgets::Button(root, "ButtonAd", "ui/button_green", {620, 170}, {0, -460}, [page] {
        if (page->m_onClick) page->m_onClick();
    });
    page->m_action = Words(action->gameObject(), "Label", "", 60, {560, 120}, {0, 6}, engine::Color::white(), true);

    // The bar and the countdown hang under one object, so a single SetActive shows or hides both.
    page->m_video = engine::GameObject::Create("Video", root);
    page->m_video->AddComponent<ui::RectTransform>();
    Picture(page->m_video, "BarFrame", "ui/progress_frame", {BAR_WIDTH + 40, 70}, {0, -660})->raycastTarget = false;
    page->m_bar = Picture(page->m_video, "Bar", "ui/progress_fill_gold", {BAR_WIDTH, 44}, {0, -660});
    page->m_bar->type = ui::Image::Type::Filled;
    page->m_bar->fillMethod = ui::Image::FillMethod::Horizontal;
    page->m_bar->raycastTarget = false;
    page->m_countdown = Words(page->m_video, "Countdown", "", 56, {1000, 90}, {0, -760}, GOLD, true);

    // The plate covers the place of the bar and the countdown, so the two groups must not be
    // active together; Open and ShowRewardGranted see to that.
    page->m_granted = engine::GameObject::Create("Granted", root);
    page->m_granted->AddComponent<ui::RectTransform>();
    Picture(page->m_granted, "Plate", "ui/panel", {760, 170}, {0, -700})->raycastTarget = false;
    ui::Image* check = Picture(page->m_granted, "Check", "ui/icon_check", {110, 110}, {-270, -700});
    check->raycastTarget = false;
    check->SetColor(engine::Color::FromHex(0x3DBE5A));
    Words(page->m_granted, "Text", "Reward granted!", 60, {560, 100}, {50, -694}, INK, true);

    ui::Image* close = AdWidgets::Button(root, "ButtonClose", "ui/button_round_red", {140, 140}, {420, 860}, [page] {
        if (page->m_onClose) page->m_onClose();
    });
    Picture(close->gameObject(), "Icon", "ui/icon_close", {70, 70}, {0, 4})->raycastTarget = false;
    page->m_close = close->gameObject();
    // Stays hidden until Open, which puts both groups and the close button into a matching state.
    root->SetActive(false);
    return page;
}

void LocalAdPage::Open(const HouseAd& ad, float videoSeconds)
{
    m_backdrop->SetSprite(ad.backdrop);
    m_picture->SetSprite(ad.picture);
    m_title->SetText(ad.title);
    m_line->SetText(ad.line);
    m_action->SetText(ad.action);
    m_video->SetActive(videoSeconds > 0.0f);
    m_granted->SetActive(false);
    m_close->SetActive(videoSeconds <= 0.0f);
    // Gives the page its first number and an empty bar: for 15 s the text is "Reward in 15 s" and
    // the fill is 1 - 15/15 = 0.
    if (videoSeconds > 0.0f) ShowTimeLeft(videoSeconds, videoSeconds);
    m_age = 0.0f;
    // Comes last, so the page is filled before it shows.
    gameObject()->SetActive(true);
}

void LocalAdPage::ShowTimeLeft(float left, float length)
{
    // Rounding up keeps a 1 on screen until the time is really over: 4.2 gives 5, 0.3 gives 1, and
    // 0 or less gives 0.
    const int seconds = static_cast<int>(std::ceil(std::max(left, 0.0f)));
    m_countdown->SetText("Reward in " + std::to_string(seconds) + " s");
    // The bar grows as time runs out: 3 s left of 12 fills 0.75 of it. A length of 0 gives a full
    // bar instead of a division by zero.
    m_bar->SetFillAmount(length > 0.0f ? 1.0f - left / length : 1.0f);
}

void LocalAdPage::ShowRewardGranted()
{
    m_video->SetActive(false);
    m_granted->SetActive(true);
    m_close->SetActive(true);
}

void LocalAdPage::Hide()
{
    gameObject()->SetActive(false);
}

bool LocalAdPage::IsOpen() const
{
    return gameObject()->activeSelf();
}

void LocalAdPage::OnEnable()
{
    m_backKey.emplace(engine::KeyCode::Escape);
}

void LocalAdPage::OnDisable()
{
    m_backKey.reset();
}

void LocalAdPage::Update()
{
    // The key is taken while the page is open, but closes only what its close button would.
    if (m_backKey && m_close->activeSelf() && m_backKey->TakeKeyDown() && m_onClose)
    {
        // The callback may hide the page, so the animation is left alone for this frame.
        m_onClose();
        return;
    }
    // Unscaled time keeps the page moving even when the game's time scale is 0.
    m_age += engine::Time::unscaledDeltaTime();
    // The angle comes from the age, not from adding up steps; at 24 degrees a second a full turn
    // takes 15 s.
    m_rays->transform().SetLocalEulerAngles({0, 0, -RAYS_SPEED * m_age});
    // Swings between 0.95 and 1.05 about every 2.1 s; at its largest the picture is 588 wide,
    // still inside the frame of 640.
    const float breathe = 1.0f + PULSE * std::sin(PULSE_SPEED * m_age);
    m_picture->transform().SetLocalScale({breathe, breathe, 1.0f});
}
