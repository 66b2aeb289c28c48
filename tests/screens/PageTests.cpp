/*
 * Opens the menu scene's pages one at a time, drives them by named clicks, taps, the back key and
 * passing time, and checks what they show, save and trace. Each test begins with StartMenu and
 * then fetches its page through ScreenPage::GetMenu or creates it. Pages fade and panels slide, so
 * the amount of time run between an action and its check is part of what is tested. Saved data,
 * the trace and the singletons are shared by the steps of a test, so later checks often build on
 * the state earlier ones left.
 */
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "foundation/VoskHelper.h"
#include "game/MapData.h"
#include "screens/menu/ButtonScript.h"
#include "screens/menu/UISelectBG.h"
#include "screens/menu/UISetting.h"
#include "screens/menu/UISettingMore.h"
#include "screens/play/UIGameComplete.h"
#include "screens/play/UIRevive.h"
#include "screens/shared/UILoading.h"
#include "screens/shared/UIWaiting.h"
#include "screens/shared/UiFactory.h"
#include "songs/BackgroundData.h"
#include "tests/screens/ScreensTestSupport.h"
#include "ui/SecondCanvasUI.h"

#include <functional>

namespace
{
// An image without a sprite gives an empty string, so a comparison fails with a readable message
// instead of following a null sprite. The image itself must not be null.
std::string SpriteOf(const engine::ui::Image* image)
{
    return image->sprite() ? image->sprite()->name() : std::string();
}

class PageTest : public ScreensTest
{
protected:
    // Marks the first `count` songs of the save and clears none, so calls overlap rather than add
    // up: 2 and then 3 leaves three completed songs, not five. `count` must not exceed the length
    // of the saved list. Nothing on screen is told; the caller refreshes the page itself.
    void CompleteSongs(int count)
    {
        for (int i = 0; i < count; ++i) Saved().m_listSongDataSave[static_cast<std::size_t>(i)].m_isCompleted = true;
    }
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
    // The two waits straddle the limit: still shown at 4.9 s, gone at 5.1 s.
    Seconds(4.9f);
    EXPECT_TRUE(waiting->IsShown());
    Seconds(0.2f);
    EXPECT_FALSE(waiting->IsShown());

    waiting->Enable(true);
    // Three seconds are used up before the page is hidden and shown again. The check 4 s later is
    // 7 s after the earlier showing, so a timer that had kept running would already have closed
    // the page; 5.2 s after the later showing it is gone.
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
    // The season is set before the page is enabled, and the sprite is read with no frame in
    // between, so the background has to be in place when Enable returns.
    MapData::Instance()->m_typeRoad = MapData::TypeRoad::Summer;
    UILoading* loading = ScreenPage::GetMenu<UILoading>();
    loading->Enable(true);
    EXPECT_EQ(SpriteOf(loading->m_bg), "ui/bg_beach");
    EXPECT_EQ(TraceCount({"\"page\"", "\"loading\"", "\"enabled\":true"}), 1u);
}

TEST_F(PageTest, SettingsSwitchesAreSavedAndReachTheMenuSources)
{
    StartMenu();
    Menu()->Click("ButtonSetting");
    Seconds(1.0f); // the panel slides in
    UISetting* settings = ScreenPage::GetMenu<UISetting>();
    ASSERT_TRUE(settings->IsShown());
    MenuManager* manager = MenuManager::Instance();

    Tap(settings->m_btnMusic);
    EXPECT_EQ(SpriteOf(settings->m_imgMusic), "ui/icon_music_off");
    EXPECT_EQ(settings->m_tmpMusicStatus->text(), "Off");
    EXPECT_TRUE(manager->m_audioSourceMusic->mute());
    // Searches the stored text itself, so this depends on the exact spelling of the JSON, with no
    // space after the colon.
    EXPECT_NE(engine::PlayerPrefs::GetString("SpindleRushData").find("\"m_music\":false"), std::string::npos);
    Tap(settings->m_btnMusic);
    EXPECT_EQ(SpriteOf(settings->m_imgMusic), "ui/icon_music_on");
    EXPECT_EQ(settings->m_tmpMusicStatus->text(), "On");
    EXPECT_FALSE(manager->m_audioSourceMusic->mute());

    Tap(settings->m_btnSound);
    EXPECT_TRUE(manager->m_audioSourceSound->mute());
    EXPECT_FALSE(Saved().m_sound);

    // Vibration: the flag and the icon only.
    Tap(settings->m_btnVibration);
    EXPECT_FALSE(Saved().m_vibration);
    EXPECT_EQ(SpriteOf(settings->m_imgVibration), "ui/icon_vibration_off");
    // The music was switched back on above, so its source would reveal a vibration switch that
    // muted it too.
    EXPECT_FALSE(manager->m_audioSourceMusic->mute());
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
    // Only a few frames after the click the page is enabled but not yet ready for the key, so this
    // press has no effect. The same press half a second later closes it.
    Back();
    EXPECT_TRUE(settings->IsEnabled()) << "still fading in";
    Seconds(0.5f);
    Back();
    EXPECT_FALSE(settings->IsEnabled());
    EXPECT_TRUE(Menu()->IsShown()) << "the main menu stays";
    EXPECT_TRUE(Menu()->IsRaycasterEnable());
    // Two presses but one traced click: the press that came too early leaves no line in the trace.
    EXPECT_EQ(TraceCount({"\"click\"", "\"Back\""}), 1u);

    // A page opened from another: one press closes the top one only, though the one below takes touches
    // again in that same frame.
    Menu()->Click("ButtonSetting");
    Seconds(1.0f);
    settings->Click("ButtonMore");
    // Without this wait the page on top would still be fading in and would ignore the key, as in
    // the first half of the test.
    Seconds(1.0f);
    UISettingMore* more = ScreenPage::GetMenu<UISettingMore>();
    ASSERT_TRUE(more->IsEnabled());
    Back();
    EXPECT_FALSE(more->IsEnabled());
    EXPECT_TRUE(settings->IsEnabled());
}

// On a phone the back key goes to the advertisement on top: it is the advertisement's close button, and the
// page beneath (one that Back closes) never sees it.
TEST_F(PageTest, TheBackKeyOverAnAdvertisementClosesItAndNothingBeneath)
{
    // The settings page stays open through both advertisements as the witness: it is a page that
    // Back closes, so a key press leaking through would show at once.
    StartMenu();
    Menu()->Click("ButtonSetting");
    Seconds(4.0f); // the page is in, the interstitial and the rewarded video have loaded
    UISetting* settings = ScreenPage::GetMenu<UISetting>();
    ASSERT_TRUE(settings->IsEnabled());
    int granted = 0;
    const struct
    {
        const char* kind;
        std::function<void()> request;
    } cases[] = {
        {"rewarded", [&] { AdsHandle::Instance()->OnClickVideoAds(RewardType::Ruby, [&] { ++granted; }); }},
        {"interstitial", [] { AdsHandle::Instance()->OnClickIntertitialAds(); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.kind);
        c.request();
        Frames(3);
        ASSERT_TRUE(AdNetwork().IsPageOpen());
        Back();
        EXPECT_FALSE(AdNetwork().IsPageOpen());
        // The kind is part of the match, so each pass counts the closing of its own advertisement
        // and not that of the other.
        EXPECT_EQ(TraceCount({"\"kind\":\"" + std::string(c.kind) + "\"", "\"step\":\"closed\""}), 1u);
        EXPECT_TRUE(settings->IsEnabled()) << "the page beneath never saw the key";
    }
    EXPECT_EQ(granted, 0) << "the video was closed early";
    // Closing the rewarded video early is reported as one failure, and the reward callback is not
    // run.
    EXPECT_EQ(TraceCount({"\"kind\":\"rewarded\"", "\"step\":\"failed\""}), 1u);
    // Back has been pressed twice by now, once for each advertisement, and neither press was
    // recorded as a page's click.
    EXPECT_EQ(TraceCount({"\"click\"", "\"Back\""}), 0u);
    Back();
    EXPECT_FALSE(settings->IsEnabled()) << "with the advertisement gone the key is the page's again";
}

TEST_F(PageTest, BackgroundsUnlockByCompletedSongsAndSelectionMovesUsing)
{
    StartMenu();
    Menu()->Click("ButtonBGSelected");
    Frames(2);
    UISelectBG* page = ScreenPage::GetMenu<UISelectBG>();
    // The indices below rely on one button for each background, in the same order as the saved
    // list: button 2 goes with m_listBackgroundSave[2].
    ASSERT_EQ(page->m_listButton.size(), BackgroundData::Instance()->m_listBG.size());
    ButtonScript* first = page->m_listButton[0];
    ButtonScript* sunset = page->m_listButton[2]; // three completed songs
    EXPECT_EQ(first->m_text->text(), "USING");
    EXPECT_TRUE(sunset->m_slider->activeSelf());
    EXPECT_FALSE(sunset->data->m_unlocked);

    CompleteSongs(2);
    // The songs were marked directly in the save, so the page has to be told to work out its locks
    // and progress again. Two of the three songs needed give a bar at 2/3, about 0.667, and the
    // background stays locked.
    page->ButtonUpdate();
    Frames(20);
    EXPECT_EQ(sunset->m_songNum->text(), "Play 3 songs");
    EXPECT_NEAR(sunset->m_progressBar->fillAmount(), 2.0f / 3.0f, 0.01f);
    EXPECT_FALSE(sunset->data->m_unlocked);

    CompleteSongs(3);
    page->ButtonUpdate();
    EXPECT_TRUE(sunset->data->m_unlocked);
    EXPECT_TRUE(Saved().m_listBackgroundSave[2].m_unlocked);

    // Lets the frame's first pulse die away. Otherwise the high alpha checked after the tap could
    // be left over from the opening of the page.
    Seconds(1.0f);
    engine::ui::Image* frame = SecondCanvasUI::Instance()->m_frameBoder;
    EXPECT_FLOAT_EQ(frame->alpha(), 0.0f) << "the pulse of the first showing is over";
    Tap(sunset->m_btnSelect);
    EXPECT_GT(frame->alpha(), 0.9f) << "the frame pulses for the background now in use";
    EXPECT_GT(frame->transform().localScale().x, 1.0f);
    EXPECT_EQ(sunset->m_text->text(), "USING");
    EXPECT_EQ(first->m_text->text(), "") << "an unlocked background not in use says nothing";
    EXPECT_TRUE(Saved().m_listBackgroundSave[2].m_selected);
    EXPECT_FALSE(Saved().m_listBackgroundSave[0].m_selected);
    Frames(2);
    int previews = 0;
    for (engine::GameObject* evr = engine::GameObject::FindWithTag("EVR"); evr; evr = nullptr) ++previews;
    EXPECT_EQ(previews, 1);

    // A locked background ignores its select button.
    ButtonScript* night = page->m_listButton[3];
    // Calls the handler directly instead of tapping, so the refusal has to come from the handler
    // and not from a button that takes no touches.
    night->SelectBackGround();
    EXPECT_FALSE(Saved().m_listBackgroundSave[3].m_selected);

    // The menu panel leaves in 0.3 s and comes back in 0.5 s.
    EXPECT_NEAR(Menu()->m_holder->anchoredPosition().y, UISelectBG::PANEL_AWAY_Y, 1.0f);
    page->Enable(false);
    // At 0.3 s of the 0.5 s return the panel must still be more than 10 units short of its place;
    // at 0.6 s in all it must have arrived.
    Seconds(0.3f);
    EXPECT_LT(Menu()->m_holder->anchoredPosition().y, -10.0f);
    Seconds(0.3f);
    EXPECT_NEAR(Menu()->m_holder->anchoredPosition().y, 0.0f, 1.0f);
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

TEST_F(PageTest, ClosingTheBackgroundPageRunsOnceAndKeepsThePreviewInSightUntilThePanelIsBack)
{
    StartMenu();
    Menu()->Click("ButtonBGSelected");
    Seconds(1.0f);
    UISelectBG* page = ScreenPage::GetMenu<UISelectBG>();
    engine::GameObject* camera = Menu()->m_secondCamera->gameObject();
    ASSERT_TRUE(camera->activeSelf());
    // Counts afresh at each call. The count taken before the click is subtracted at the end, so
    // entries logged while the page was opening don't matter.
    const auto closings = [&] { return std::count(log.begin(), log.end(), "C"); };
    const auto before = closings();
    page->Click("ButtonClose");
    // This falls inside the panel's 0.5 s return, when the preview's camera must still be on; by
    // 1.3 s the panel is home and the camera is off.
    Seconds(0.3f);
    EXPECT_TRUE(camera->activeSelf()) << "the panel is still on its way back over the preview";
    Seconds(1.0f);
    EXPECT_FALSE(page->IsVisible());
    EXPECT_NEAR(Menu()->m_holder->anchoredPosition().y, 0.0f, 0.01f);
    EXPECT_FALSE(camera->activeSelf());
    EXPECT_EQ(closings() - before, 1) << "one closing, not a second one when the fade ends";
}

TEST_F(PageTest, ButtonsTakeTouchesWithinTheirMarginsAndNotBeyond)
{
    StartMenu();
    Seconds(0.5f);
    // Gives a running total for the whole trace, so a check compares the numbers before and after
    // a tap.
    const auto clicks = [&](const char* button) {
        return TraceCount({"\"click\"", "\"" + std::string(button) + "\""});
    };
    // Each button: inside its margin, then beyond it by 15 units, in one direction away from its rectangle.
    const auto check = [&](engine::Component* button, const char* name, engine::Vector2 away) {
        const float margin = UiFactory::TouchMargin(button->GetComponent<engine::ui::RectTransform>()->sizeDelta());
        const std::size_t before = clicks(name);
        // The miss comes before the hit because a hit can open or close a page, and a miss tried
        // after that would prove nothing. `away` has length 1, so with a margin of 20 the taps
        // land 35 and then 10 units from the rectangle.
        TapBeside(button, away * (margin + 15.0f));
        EXPECT_EQ(clicks(name), before) << name << " beyond its margin";
        TapBeside(button, away * (margin - 10.0f));
        EXPECT_EQ(clicks(name), before + 1) << name << " within its margin";
    };
    check(Row(1)->m_btnPreview, "ButtonPreview", {-1, 0});
    check(VoskHelper::FindChildRecursive<engine::ui::Button>(Menu()->gameObject(), "ButtonSetting"), "ButtonSetting",
          {0, -1});
    // The hit on ButtonSetting just above is what opened this page; no separate click is made.
    UISetting* settings = ScreenPage::GetMenu<UISetting>();
    ASSERT_TRUE(settings->IsEnabled());
    // The panel must have finished sliding before its close button is tapped by position.
    Seconds(1.0f);
    check(VoskHelper::FindChildRecursive<engine::ui::Button>(settings->gameObject(), "ButtonClose"), "ButtonClose",
          {0, 1});
    EXPECT_FALSE(settings->IsEnabled());
}

TEST_F(PageTest, TheSettingsPanelSlidesInWithItsPageAndOutAsItCloses)
{
    StartMenu();
    Menu()->Click("ButtonSetting");
    UISetting* settings = ScreenPage::GetMenu<UISetting>();
    // Held by reference, so each check below reads where the panel is at that moment.
    engine::Transform& panel = settings->gameObject()->FindChild("Panel")->transform();
    Frames(2);
    EXPECT_LT(panel.localPosition().y, -600.0f) << "on its way up";
    Seconds(1.0f);
    EXPECT_NEAR(panel.localPosition().y, 40.0f, 0.01f) << "in its place";
    settings->Enable(false);
    // Few enough frames to catch the panel on its way: it has left its place at 40 and must
    // already be below -400.
    Frames(10);
    EXPECT_LT(panel.localPosition().y, -400.0f) << "on its way down while the page fades";
}
