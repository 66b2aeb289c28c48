/*
 * Builds the banner strip once, hidden, and refills and resizes it for each advertisement shown.
 * Show lays out the strip for the requested size and edge, then reserves that edge of the screen
 * through KeepGameClear, which Update repeats while the banner is active. Hide and OnDisable give
 * the space back. A tap on the strip goes out through m_onClick, which the owner sets after
 * Create.
 */
#include "ads/network/LocalAdBanner.h"

#include "ads/network/AdWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"

#include <cmath>

namespace ui = engine::ui;

LocalAdBanner* LocalAdBanner::Create(engine::GameObject* parent)
{
    engine::GameObject* root = AdWidgets::Canvas("LocalAdBanner", parent, SORTING_ORDER, {UNITS_WIDTH, UNITS_HEIGHT});
    auto* banner = root->AddComponent<LocalAdBanner>();
    // A plain strip: what it draws is what takes touches (a picture's transparent margin would take clicks
    // meant for the game beside it).
    banner->m_strip = AdWidgets::Button(root, "Banner", "", {350, 100}, {0, 0}, [banner] {
        if (banner->m_onClick) banner->m_onClick();
    });
    banner->m_strip->SetColor(engine::Color::FromHex(0xFFF8EC));
    engine::GameObject* strip = banner->m_strip->gameObject();
    banner->m_picture = AdWidgets::Picture(strip, "Art", "ui/bg_forest", {80, 80}, {0, 0});
    banner->m_picture->raycastTarget = false;
    banner->m_title =
        AdWidgets::Words(strip, "Title", "", 15, {240, 28}, {0, 12}, engine::Color::FromHex(0x2B3A67), true);
    banner->m_line =
        AdWidgets::Words(strip, "Line", "", 10, {240, 22}, {0, -14}, engine::Color::FromHex(0x5A6B94), false);
    for (ui::Text* text : {banner->m_title, banner->m_line}) text->alignment = ui::TextAnchor::MiddleLeft;
    AdWidgets::Words(strip, "AdTag", "Ad", 12, {30, 18}, {0, 0}, engine::Color::FromHex(0xE8940F), true);
    root->SetActive(false);
    return banner;
}

void LocalAdBanner::Show(const HouseAd& ad, int width, int height, BannerPlace place)
{
    m_place = place;
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    ui::RectTransform& rect = m_strip->rectTransform();
    // Anchor and pivot share the edge, so position 0 puts the strip flush with it and the height
    // grows into the screen.
    const float edge = place == BannerPlace::Top ? 1.0f : 0.0f;
    rect.SetAnchors({0.5f, edge}, {0.5f, edge});
    rect.SetPivot({0.5f, edge});
    rect.SetSizeDelta({w, h});
    rect.SetAnchoredPosition({0, 0});
    // The picture fills the strip's height at its left end, the texts take the rest.
    const float art = h * 0.8f;
    m_picture->rectTransform().SetSizeDelta({art, art});
    m_picture->rectTransform().SetAnchoredPosition({-w / 2 + h / 2, 0});
    // Positions count from the strip's centre. For 350 x 100 the art is 80 wide around x = -125,
    // the texts start at -75 and are 214 wide, and the last 36 units stay free for the tag.
    const float textLeft = -w / 2 + h;
    const float textWidth = w - h - 36.0f;
    m_title->rectTransform().SetSizeDelta({textWidth, h * 0.32f});
    m_title->rectTransform().SetAnchoredPosition({textLeft + textWidth / 2, h * 0.14f});
    m_line->rectTransform().SetSizeDelta({textWidth, h * 0.26f});
    m_line->rectTransform().SetAnchoredPosition({textLeft + textWidth / 2, -h * 0.18f});
    m_strip->gameObject()->FindChild("AdTag")->GetComponent<ui::RectTransform>()->SetAnchoredPosition(
        {w / 2 - 18.0f, h / 2 - 12.0f});
    m_picture->SetSprite(ad.picture);
    m_title->SetText(ad.title);
    m_line->SetText(ad.line);
    gameObject()->SetActive(true);
    // Reserves the space at once instead of waiting for the next Update.
    KeepGameClear();
}

void LocalAdBanner::Hide()
{
    gameObject()->SetActive(false);
    engine::Screen::SetInsets(0, 0);
}

void LocalAdBanner::Update()
{
    // The window may change size: the strip's height in pixels with it.
    KeepGameClear();
}

void LocalAdBanner::OnDisable()
{
    // Covers a banner that goes inactive without Hide; the game would otherwise keep an empty
    // margin.
    engine::Screen::SetInsets(0, 0);
}

void LocalAdBanner::KeepGameClear()
{
    const auto* canvas = GetComponent<ui::Canvas>();
    // Rounded up so that no part of a pixel row overlaps the game: 100 units at a scale of 1.205
    // give 121 pixels.
    const int pixels = static_cast<int>(std::ceil(Size().y * (canvas ? canvas->scaleFactor() : 1.0f)));
    // Both insets are set each time, so a banner that changes sides also clears the side it left.
    if (m_place == BannerPlace::Top)
        engine::Screen::SetInsets(0, pixels);
    else
        engine::Screen::SetInsets(pixels, 0);
}

bool LocalAdBanner::IsShown() const
{
    return gameObject()->activeSelf();
}

engine::Vector2 LocalAdBanner::Size() const
{
    return m_strip->rectTransform().sizeDelta();
}
