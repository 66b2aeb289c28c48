// A banner over the game: the game and its pages keep clear of it, and a touch beside it is the game's.

#include "ads/network/LocalAdBanner.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/VoskHelper.h"
#include "game/SnowGamePlayManager.h"
#include "screens/play/UIGameComplete.h"
#include "screens/shared/UILoading.h"
#include "tests/screens/ScreensTestSupport.h"

namespace
{
class BannerTest : public ScreensTest
{
protected:
    /// The menu with the network's banner at the bottom, shown.
    void StartWithBanner()
    {
        const auto banner = LocalAdNetwork::SetCommandLine("banner=bottom,latency=0.1");
        ASSERT_TRUE(banner) << banner.ErrorText();
        StartMenu();
        ASSERT_TRUE(RunUntil([] { return AdNetwork().IsBannerShown(); }, 600));
        Frames(2);
    }
    /// The lowest screen y of a widget's rectangle.
    static float Bottom(engine::Component* widget)
    {
        engine::ui::Canvas::ForceUpdateCanvases();
        return widget->GetComponent<engine::ui::RectTransform>()->GetWorldCorners()[0].y;
    }
    static float BannerTop()
    {
        engine::ui::Canvas::ForceUpdateCanvases();
        const auto* strip =
            VoskHelper::FindChildRecursive<engine::ui::RectTransform>(AdNetwork().Banner()->gameObject(), "Banner");
        return strip->GetWorldCorners()[1].y;
    }
    std::size_t BannerClicks() const { return TraceCount({"\"banner\"", "\"clicked\""}); }
    void TouchAt(engine::Vector2 at)
    {
        for (const auto kind : {engine::ScriptedEvent::Kind::PointerDown, engine::ScriptedEvent::Kind::PointerUp})
        {
            engine::ScriptedEvent event;
            event.kind = kind;
            event.position = at;
            backend.Inject(event);
            Frames(1);
        }
    }
};

TEST_F(BannerTest, TheSongListEndsAboveTheBannerAndItsLastRowTakesTouches)
{
    StartWithBanner();
    const float top = BannerTop();
    EXPECT_NEAR(static_cast<float>(engine::Screen::bottomInset()), top, 1.5f);
    Menu()->m_scrollRect->SetVerticalNormalizedPosition(0.0f);
    Seconds(1.0f);
    SongInfoUIElement* last = Menu()->m_listSongInfoUI.back();
    // The list runs to the area's edge, where its last row may dip a little as a row does at the screen's.
    EXPECT_GT(Bottom(last->m_btnPreview) + 10.0f, top) << "the last row is above the banner";
    const std::size_t before = TraceCount({"\"click\"", "\"ButtonPreview\""});
    Tap(last->m_btnPreview);
    EXPECT_EQ(TraceCount({"\"click\"", "\"ButtonPreview\""}), before + 1);
    EXPECT_EQ(BannerClicks(), 0u);

    // Just above the drawn banner is the game's; on it, the banner's.
    TouchAt({40.0f, top + 3.0f});
    Frames(2);
    EXPECT_EQ(BannerClicks(), 0u);
    TouchAt({360.0f, top - 10.0f});
    Frames(2);
    EXPECT_EQ(BannerClicks(), 1u);
}

TEST_F(BannerTest, ThePlayerTheAimAndTheResultButtonsStayAboveTheBanner)
{
    StartWithBanner();
    const float top = BannerTop();
    Row(1)->PlayGame();
    ASSERT_TRUE(RunUntil([] {
        const UILoading* loading = ScreenPage::GetMenu<UILoading>();
        return SceneName() == "GamePlay" && SnowGamePlayManager::Instance() && loading && !loading->IsShown();
    }));
    TouchAt({360.0f, 700.0f});
    SnowGamePlayManager* run = SnowGamePlayManager::Instance();
    ASSERT_EQ(run->m_gameState, SnowGamePlayManager::GameState::PLAYING);
    // The player's feet and the aim marker on the throw line.
    EXPECT_GT(run->PlayerScreenPosition().y, top + 20.0f);
    const engine::Vector3 aim = engine::Camera::main()->WorldToScreenPoint(run->ThrowPosition());
    EXPECT_GT(aim.y, top);

    while (run->m_lives > 0) run->PlayerHit();
    Seconds(4.5f);
    UIGameComplete* result = ScreenPage::GetMenu<UIGameComplete>();
    ASSERT_TRUE(result->IsShown());
    Seconds(1.5f);
    for (const char* name : {"ButtonHome", "ButtonReplay", "ButtonFavorite"})
        EXPECT_GT(Bottom(VoskHelper::FindChildRecursive<engine::ui::Button>(result->gameObject(), name)), top) << name;
}
} // namespace
