#pragma once

#include "ads/network/HouseAd.h"
#include "engine/core/Component.h"
#include "engine/core/Input.h"

#include <functional>
#include <optional>

namespace engine::ui
{
class Image;
class Text;
} // namespace engine::ui

/// The local network's full-screen page over the game: a house advertisement, and for a rewarded video its
/// countdown, then the "reward granted" moment. "ButtonClose" and "ButtonAd" report to the network. While it
/// is open it takes the back key (Escape), as the advertisement on top of a phone does: the key acts as
/// its close button, and the game's pages beneath never see it. A rewarded video cannot be skipped: the
/// close button appears, and the key closes, only once its countdown has ended. Keys and a pad move a focus
/// over its buttons (an `engine::ui::FocusLayer`), starting on the close once it is there.
class LocalAdPage : public engine::Component
{
public:
    /// Drawn over every page of the game, and over banners.
    static constexpr int SORTING_ORDER = 900;

    static LocalAdPage* Create(engine::GameObject* parent);

    /// Shows `ad`; `videoSeconds` above 0 makes it a rewarded video of that length.
    void Open(const HouseAd& ad, float videoSeconds);
    /// Seconds of video left: the countdown's number (rounded up) and its bar.
    void ShowTimeLeft(float left, float length);
    void ShowRewardGranted();
    void Hide();
    bool IsOpen() const;

    std::function<void()> m_onClose;
    std::function<void()> m_onClick;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::ui::Image* m_backdrop = nullptr;
    engine::ui::Image* m_picture = nullptr;
    engine::ui::Image* m_rays = nullptr;
    engine::ui::Image* m_bar = nullptr;
    engine::ui::Text* m_title = nullptr;
    engine::ui::Text* m_line = nullptr;
    engine::ui::Text* m_action = nullptr;
    engine::ui::Text* m_countdown = nullptr;
    engine::GameObject* m_video = nullptr;
    engine::GameObject* m_granted = nullptr;
    engine::GameObject* m_close = nullptr;
    float m_age = 0.0f;
    std::optional<engine::KeyClaim> m_backKey;
};
