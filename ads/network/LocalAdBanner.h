#pragma once

#include "ads/AdNetworkSdk.h"
#include "ads/network/HouseAd.h"
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

#include <functional>

namespace engine::ui
{
class Image;
class Text;
} // namespace engine::ui

/// The local network's banner: a strip at the top or bottom of the window, its size in the network's units
/// (a 360 x 640 screen, as phones count them), over the game's pages and under the full-screen page. While it
/// shows, the game keeps clear of it: the screen's inset on its side is the strip's height.
class LocalAdBanner : public engine::Component
{
public:
    static constexpr int SORTING_ORDER = 890;
    /// The screen in the network's units; a 350 x 100 banner nearly spans a phone's width.
    static constexpr float UNITS_WIDTH = 360.0f;
    static constexpr float UNITS_HEIGHT = 640.0f;

    static LocalAdBanner* Create(engine::GameObject* parent);

    void Show(const HouseAd& ad, int width, int height, BannerPlace place);
    void Hide();
    bool IsShown() const;
    /// The strip's size in the network's units, and where it sits.
    engine::Vector2 Size() const;
    BannerPlace Place() const { return m_place; }

    std::function<void()> m_onClick;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void KeepGameClear();
    engine::ui::Image* m_strip = nullptr;
    engine::ui::Image* m_picture = nullptr;
    engine::ui::Text* m_title = nullptr;
    engine::ui::Text* m_line = nullptr;
    BannerPlace m_place = BannerPlace::Bottom;
};
