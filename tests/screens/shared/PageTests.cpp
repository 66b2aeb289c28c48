#include "ads/network/LocalAdPage.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "foundation/VoskHelper.h"
#include "game/MapData.h"
#include "screens/menu/UISetting.h"
#include "screens/menu/UISettingMore.h"
#include "screens/play/UIGameComplete.h"
#include "screens/play/UIRevive.h"
#include "screens/shared/UILoading.h"
#include "screens/shared/UIWaiting.h"
#include "screens/shared/UiFactory.h"
#include "tests/screens/ScreensTestSupport.h"

#include <functional>

namespace
{
class PageTest : public ScreensTest
{
protected:
    /// The back key (Escape), pressed and released, and two frames.
    void Back()
    {
        backend.PressKey(engine::KeyCode::Escape);
        Frames(2);
    }
};
} // namespace

TEST_F(PageTest, WaitingPageClosesItselfAfterFiveSecondsCountedFromTheLastShow)
{
    StartMenu();
    UIWaiting* waiting = ScreenPage::GetMenu<UIWaiting>();
    waiting->Enable(true);
    Seconds(4.9f);
    EXPECT_TRUE(waiting->IsShown());
    Seconds(0.2f);
    EXPECT_FALSE(waiting->IsShown());

    waiting->Enable(true);
    Seconds(3.0f);
    waiting->Enable(false);
    waiting->Enable(true);
    Seconds(4.0f);
    EXPECT_TRUE(waiting->IsShown()) << "a fresh 5 s after showing again";
    Seconds(1.2f);
    EXPECT_FALSE(waiting->IsShown());
}

TEST_F(PageTest, LoadingPageCarriesTheSeasonsBackground)
{
    StartMenu();
    MapData::Instance()->m_typeRoad = MapData::TypeRoad::Summer;
    UILoading* loading = ScreenPage::GetMenu<UILoading>();
    loading->Enable(true);
    EXPECT_EQ(SpriteOf(loading->m_bg), "ui/bg_beach");
    EXPECT_EQ(TraceCount({"\"page\"", "\"loading\"", "\"enabled\":true"}), 1u);
}

TEST_F(PageTest, BackReachesTheTopPageThroughItsCasterOnceItIsNearlyShown)
{
    StartMenu();
    Seconds(0.5f);
    ASSERT_TRUE(Menu()->IsRaycasterEnable());
    Menu()->Click("ButtonSetting");
    Frames(2);
    UISetting* settings = ScreenPage::GetMenu<UISetting>();
    EXPECT_TRUE(settings->IsRaycasterEnable());
    EXPECT_FALSE(Menu()->IsRaycasterEnable()) << "the settings page is modal";
    Back();
    EXPECT_TRUE(settings->IsEnabled()) << "still fading in";
    Seconds(0.5f);
    Back();
    EXPECT_FALSE(settings->IsEnabled());
    EXPECT_TRUE(Menu()->IsShown()) << "the main menu stays";
    EXPECT_TRUE(Menu()->IsRaycasterEnable());
    EXPECT_EQ(TraceCount({"\"click\"", "\"Back\""}), 1u);

    // A page opened from another: one press closes the top one only, though the one below takes touches
    // again in that same frame.
    Menu()->Click("ButtonSetting");
    Seconds(1.0f);
    settings->Click("ButtonMore");
    Seconds(1.0f);
    UISettingMore* more = ScreenPage::GetMenu<UISettingMore>();
    ASSERT_TRUE(more->IsEnabled());
    Back();
    EXPECT_FALSE(more->IsEnabled());
    EXPECT_TRUE(settings->IsEnabled());
}

// On a phone the back key goes to the advertisement on top: it is the advertisement's close button, and the
// page beneath (one that Back closes) never sees it. A rewarded video cannot be skipped: until its countdown
// ends it has no close button and the key closes nothing.
TEST_F(PageTest, TheBackKeyOverAnAdvertisementClosesItAndNothingBeneath)
{
    StartMenu();
    Menu()->Click("ButtonSetting");
    Seconds(4.0f); // the page is in, the interstitial and the rewarded video have loaded
    UISetting* settings = ScreenPage::GetMenu<UISetting>();
    ASSERT_TRUE(settings->IsEnabled());
    const auto closeButton = [] {
        return VoskHelper::FindChildRecursive<engine::ui::Button>(AdNetwork().Page()->gameObject(), "ButtonClose");
    };
    int granted = 0;
    for (const FullScreenAd& c : FullScreenAds([&] { ++granted; }))
    {
        SCOPED_TRACE(c.kind);
        c.request();
        Frames(3);
        ASSERT_TRUE(AdNetwork().IsPageOpen());
        if (c.untilClosable > 0.0f)
        {
            EXPECT_FALSE(closeButton()->gameObject()->activeInHierarchy());
            Back();
            EXPECT_TRUE(AdNetwork().IsVideoPlaying()) << "the key does not skip the video";
            EXPECT_TRUE(settings->IsEnabled()) << "nor does it reach the page beneath";
            Seconds(c.untilClosable);
        }
        EXPECT_TRUE(closeButton()->gameObject()->activeInHierarchy());
        Back();
        EXPECT_FALSE(AdNetwork().IsPageOpen());
        EXPECT_EQ(TraceCount({"\"kind\":\"" + std::string(c.kind) + "\"", "\"step\":\"closed\""}), 1u);
        EXPECT_TRUE(settings->IsEnabled()) << "the page beneath never saw the key";
    }
    Frames(3);
    EXPECT_EQ(granted, 1) << "the video was watched to its end";
    EXPECT_EQ(TraceCount({"\"kind\":\"rewarded\"", "\"step\":\"failed\""}), 0u);
    EXPECT_EQ(TraceCount({"\"click\"", "\"Back\""}), 0u);
    Back();
    EXPECT_FALSE(settings->IsEnabled()) << "with the advertisement gone the key is the page's again";
}

TEST_F(PageTest, ResultPageStaysHiddenInTheMenuScene)
{
    StartMenu();
    UIGameComplete* result = UIGameComplete::Create(UIHandler::I()->gameObject());
    Frames(1);
    result->Enable(true);
    Frames(2);
    EXPECT_FALSE(result->IsShown());
}

TEST_F(PageTest, ButtonsTakeTouchesWithinTheirMarginsAndNotBeyond)
{
    StartMenu();
    Seconds(0.5f);
    const auto clicks = [&](const char* button) {
        return TraceCount({"\"click\"", "\"" + std::string(button) + "\""});
    };
    // Each button: beyond its margin by 15 units, then `inside` units within its outer edge (a pressed face
    // dips, and the margin that took the press still takes its release), in one direction away from it.
    const auto check = [&](engine::Component* button, const char* name, engine::Vector2 away, float inside) {
        const float margin = UiFactory::TouchMargin(button->GetComponent<engine::ui::RectTransform>()->sizeDelta());
        const std::size_t before = clicks(name);
        TapBeside(button, away * (margin + 15.0f));
        EXPECT_EQ(clicks(name), before) << name << " beyond its margin";
        TapBeside(button, away * (margin - inside));
        EXPECT_EQ(clicks(name), before + 1) << name << " within its margin";
    };
    check(Row(1)->m_btnPreview, "ButtonPreview", {-1, 0}, 10.0f);
    check(VoskHelper::FindChildRecursive<engine::ui::Button>(Menu()->gameObject(), "ButtonSetting"), "ButtonSetting",
          {0, -1}, 2.0f);
    UISetting* settings = ScreenPage::GetMenu<UISetting>();
    ASSERT_TRUE(settings->IsEnabled());
    Seconds(1.0f);
    check(VoskHelper::FindChildRecursive<engine::ui::Button>(settings->gameObject(), "ButtonClose"), "ButtonClose",
          {0, 1}, 2.0f);
    EXPECT_FALSE(settings->IsEnabled());
}
