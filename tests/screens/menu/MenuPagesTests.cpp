/*
 * Drives the settings page and the background page inside a running menu and checks what they
 * show, what they save and how their panels move. Each test starts the menu, opens a page by
 * clicking a named menu button, and lets simulated frames or seconds pass until the slide or fade
 * under test has reached a known point. Saved progress is the shared state: a test may change it
 * directly, and the background page takes the change in when ButtonUpdate is called.
 */
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/MapData.h"
#include "screens/menu/ButtonScript.h"
#include "screens/menu/UISelectBG.h"
#include "screens/menu/UISetting.h"
#include "songs/BackgroundData.h"
#include "tests/screens/ScreensTestSupport.h"
#include "ui/SecondCanvasUI.h"

namespace
{
class MenuPageTest : public ScreensTest
{
protected:
    // Marks the first count saved songs as completed and clears none, so calling it with 2 and
    // then with 3 leaves three completed. Nothing here checks count against the length of the
    // saved list.
    void CompleteSongs(int count)
    {
        for (int i = 0; i < count; ++i) Saved().m_listSongDataSave[static_cast<std::size_t>(i)].m_isCompleted = true;
    }
};
} // namespace

TEST_F(MenuPageTest, SettingsSwitchesAreSavedAndReachTheMenuSources)
{
    StartMenu();
    Menu()->Click("ButtonSetting");
    Seconds(1.0f); // the panel slides in
    UISetting* settings = ScreenPage::GetMenu<UISetting>();
    ASSERT_TRUE(settings->IsShown());
    MenuManager* manager = MenuManager::Instance();

    // Music is switched off and then on again, which shows both states and leaves the source
    // unmuted for the vibration check at the end.
    Tap(settings->m_btnMusic);
    EXPECT_EQ(SpriteOf(settings->m_imgMusic), "ui/icon_music_off");
    EXPECT_EQ(settings->m_tmpMusicStatus->text(), "Off");
    EXPECT_TRUE(manager->m_audioSourceMusic->mute());
    // Searches the stored text rather than the data in memory, so it fails if the tap changes the
    // flag without writing it out.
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
    EXPECT_FALSE(manager->m_audioSourceMusic->mute());
}

TEST_F(MenuPageTest, BackgroundsUnlockByCompletedSongsAndSelectionMovesUsing)
{
    StartMenu();
    Menu()->Click("ButtonBGSelected");
    Frames(2);
    UISelectBG* page = ScreenPage::GetMenu<UISelectBG>();
    ASSERT_EQ(page->m_listButton.size(), BackgroundData::Instance()->m_listBG.size());
    ButtonScript* first = page->m_listButton[0];
    // The same index picks a background's button here and its saved entry further down, so index 2
    // is this background in both lists.
    ButtonScript* sunset = page->m_listButton[2]; // three completed songs
    EXPECT_EQ(first->m_text->text(), "USING");
    EXPECT_TRUE(sunset->m_slider->activeSelf());
    EXPECT_FALSE(sunset->data->m_unlocked);

    CompleteSongs(2);
    // The completed songs were changed behind the page's back; ButtonUpdate makes it count them
    // again. The frames after it leave the bar time to reach 2 / 3, about 0.667.
    page->ButtonUpdate();
    Frames(20);
    EXPECT_EQ(sunset->m_songNum->text(), "Play 3 songs");
    EXPECT_NEAR(sunset->m_progressBar->fillAmount(), 2.0f / 3.0f, 0.01f);
    EXPECT_EQ(sunset->m_songCount->text(), "2/3") << "the bar says how far";
    // "Play 3 songs" fits its plate.
    const float plate = sunset->m_slider->GetComponent<engine::ui::RectTransform>()->rect().width;
    // PreferredWidth is scaled from the nominal font size to the size really applied: a text 200
    // wide at size 40 but drawn at 30 counts as 150. The 16 units taken off the plate keep a
    // margin around the text.
    EXPECT_LE(sunset->m_songNum->PreferredWidth() * sunset->m_songNum->appliedFontSize() / sunset->m_songNum->fontSize,
              plate - 16.0f);
    EXPECT_FALSE(sunset->data->m_unlocked);

    CompleteSongs(3);
    page->ButtonUpdate();
    EXPECT_TRUE(sunset->data->m_unlocked);
    EXPECT_TRUE(Saved().m_listBackgroundSave[2].m_unlocked);

    // Waits out the earlier pulse first; otherwise the high alpha expected after the tap could be
    // left over from it.
    Seconds(1.0f);
    engine::ui::Image* frame = SecondCanvasUI::Instance()->m_frameBoder;
    EXPECT_FLOAT_EQ(frame->alpha(), 0.0f) << "the pulse of the first showing is over";
    Tap(sunset->m_btnSelect);
    EXPECT_GT(frame->alpha(), 0.9f) << "the frame pulses for the background now in use";
    EXPECT_GT(frame->transform().localScale().x, 1.0f);
    EXPECT_EQ(sunset->m_text->text(), "USING");
    EXPECT_EQ(first->m_text->text(), "") << "an unlocked background not in use says nothing";
    EXPECT_TRUE(first->m_imgUse->gameObject()->activeSelf()) << "its face shows that it can be used";
    EXPECT_FALSE(sunset->m_imgUse->gameObject()->activeSelf()) << "the one in use says \"USING\"";
    EXPECT_TRUE(Saved().m_listBackgroundSave[2].m_selected);
    EXPECT_FALSE(Saved().m_listBackgroundSave[0].m_selected);
    Frames(2);
    int previews = 0;
    for (engine::GameObject* evr = engine::GameObject::FindWithTag("EVR"); evr; evr = nullptr) ++previews;
    EXPECT_EQ(previews, 1);

    // A locked background ignores its select button.
    ButtonScript* night = page->m_listButton[3];
    // Calls the handler directly instead of tapping, so the refusal has to come from
    // SelectBackGround itself and not from a button that takes no input.
    night->SelectBackGround();
    EXPECT_FALSE(Saved().m_listBackgroundSave[3].m_selected);

    // The menu panel leaves in 0.3 s and comes back in 0.5 s.
    EXPECT_NEAR(Menu()->m_holder->anchoredPosition().y, UISelectBG::PANEL_AWAY_Y, 1.0f);
    // Closing starts the panel's return. The check after 0.3 s falls inside the 0.5 s movement, so
    // the panel must still be well below its place; the one after 0.6 s falls behind it.
    page->Enable(false);
    Seconds(0.3f);
    EXPECT_LT(Menu()->m_holder->anchoredPosition().y, -10.0f);
    Seconds(0.3f);
    EXPECT_NEAR(Menu()->m_holder->anchoredPosition().y, 0.0f, 1.0f);
}

TEST_F(MenuPageTest, ClosingTheBackgroundPageRunsOnceAndKeepsThePreviewInSightUntilThePanelIsBack)
{
    StartMenu();
    Menu()->Click("ButtonBGSelected");
    Seconds(1.0f);
    UISelectBG* page = ScreenPage::GetMenu<UISelectBG>();
    engine::GameObject* camera = Menu()->m_secondCamera->gameObject();
    ASSERT_TRUE(camera->activeSelf());
    // Counts the "C" entries logged so far. The test compares the count before and after the
    // click, so entries from starting the menu don't matter.
    const auto closings = [&] { return std::count(log.begin(), log.end(), "C"); };
    const auto before = closings();
    page->Click("ButtonClose");
    // Still inside the panel's 0.5 s return: a camera switched off at the click itself would
    // already be gone here.
    Seconds(0.3f);
    EXPECT_TRUE(camera->activeSelf()) << "the panel is still on its way back over the preview";
    Seconds(1.0f);
    EXPECT_FALSE(page->IsVisible());
    EXPECT_NEAR(Menu()->m_holder->anchoredPosition().y, 0.0f, 0.01f);
    EXPECT_FALSE(camera->activeSelf());
    EXPECT_EQ(closings() - before, 1) << "one closing, not a second one when the fade ends";
}

TEST_F(MenuPageTest, TheSettingsPanelSlidesInWithItsPageAndOutAsItCloses)
{
    StartMenu();
    Menu()->Click("ButtonSetting");
    UISetting* settings = ScreenPage::GetMenu<UISetting>();
    engine::Transform& panel = settings->gameObject()->FindChild("Panel")->transform();
    Frames(2);
    // The limits on the way in and out are loose on purpose, as they catch the panel in motion;
    // only the resting height of 40 is checked closely.
    EXPECT_LT(panel.localPosition().y, -600.0f) << "on its way up";
    Seconds(1.0f);
    EXPECT_NEAR(panel.localPosition().y, 40.0f, 0.01f) << "in its place";
    settings->Enable(false);
    Frames(10);
    EXPECT_LT(panel.localPosition().y, -400.0f) << "on its way down while the page fades";
}
