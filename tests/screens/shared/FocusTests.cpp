#include "ads/AdsHandle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "screens/menu/ReplaysEntry.h"
#include "screens/menu/RowDifficulty.h"
#include "screens/menu/SongInfoUIElement.h"
#include "screens/menu/UIReplays.h"
#include "screens/menu/UISetting.h"
#include "screens/scene/ReplayWatch.h"
#include "tests/screens/ReplayFixtures.h"
#include "tests/screens/ScreensTestSupport.h"
#include "ui/PageFocus.h"

#include <algorithm>
#include <functional>
#include <set>

namespace
{
using engine::KeyCode;
using Names = std::vector<std::string>;

class FocusTest : public ScreensTest
{
protected:
    void Press(KeyCode key)
    {
        backend.PressKey(key);
        Frames(1);
    }
    static std::string FocusedName()
    {
        const engine::ui::Button* focused = PageFocus::Current()->Focused();
        return focused ? focused->gameObject()->name() : "";
    }
    /// The buttons Tab goes through, from the focus round to where it started.
    Names TabCycle()
    {
        Names names;
        const engine::ui::Button* first = PageFocus::Current()->Focused();
        for (int i = 0; i < 80; ++i)
        {
            names.push_back(FocusedName());
            Press(KeyCode::Tab);
            if (PageFocus::Current()->Focused() == first) break;
        }
        return names;
    }
};

TEST_F(FocusTest, OnAFreshMenuTheFocusStartsOnTheFirstSongsPlayAndShowsOnlyOnceAKeyIsUsed)
{
    StartMenu();
    Seconds(4.0f); // the dark fill that covers the list while songs load is gone
    EXPECT_EQ(PageFocus::Current()->Focused(), Row(1)->m_btnPlay);
    EXPECT_FALSE(PageFocus::Current()->IsShown());
    EXPECT_EQ(PageFocus::Current()->Ring(), nullptr) << "pointer play looks as it always did";
    Press(KeyCode::Return); // the first key only shows the focus
    EXPECT_TRUE(PageFocus::Current()->IsShown());
    ASSERT_NE(PageFocus::Current()->Ring(), nullptr);
    EXPECT_EQ(SceneName(), "Menu");
    // Moving the pointer hides it again.
    backend.InjectPointer(false, {10, 10});
    Frames(1);
    EXPECT_FALSE(PageFocus::Current()->IsShown());
    EXPECT_EQ(PageFocus::Current()->Ring(), nullptr);
}

TEST_F(FocusTest, TheArrowsMoveToTheNearestButtonInTheirDirectionAlongTheSongList)
{
    StartMenu();
    Seconds(4.0f);
    Press(KeyCode::Return);
    struct Step
    {
        KeyCode key;
        engine::ui::Button* expected;
    };
    const Step steps[] = {
        {KeyCode::DownArrow, Row(2)->m_btnPlay},
        {KeyCode::UpArrow, Row(1)->m_btnPlay},
        {KeyCode::LeftArrow, nullptr},
        {KeyCode::RightArrow, Row(1)->m_btnPlay},
    };
    for (const Step& step : steps)
    {
        Press(step.key);
        if (step.expected)
            EXPECT_EQ(PageFocus::Current()->Focused(), step.expected) << FocusedName();
        else
            EXPECT_NE(PageFocus::Current()->Focused(), Row(1)->m_btnPlay) << "left of Play is the row's difficulty";
    }
    // Down along the whole list: the last rows come into sight as the focus reaches them.
    for (int i = 0; i < 30; ++i) Press(KeyCode::DownArrow);
    const engine::ui::Button* last = PageFocus::Current()->Focused();
    ASSERT_NE(last, nullptr);
    const engine::Vector2 at = PageFocus::Middle(*last);
    EXPECT_GT(at.y, 0.0f);
    EXPECT_LT(at.y, 1280.0f);
    // Its ring too, whole inside the list's view.
    ASSERT_NE(PageFocus::Current()->Ring(), nullptr);
    const auto* outer = PageFocus::Current()->Ring()->FindChild("Dark")->GetComponent<engine::ui::RectTransform>();
    const auto* view = last->gameObject()->GetComponentInParent<engine::ui::ScrollRect>()->viewport();
    EXPECT_GE(outer->GetWorldCorners()[0].y, view->GetWorldCorners()[0].y - 0.5f);
}

TEST_F(FocusTest, TabReachesEveryButtonOfEachPageAndNothingElse)
{
    StartMenu();
    Seconds(4.0f);
    Press(KeyCode::Return);
    const Names menu = TabCycle();
    const std::set<std::string> menuNames(menu.begin(), menu.end());
    // The menu's own buttons and every row's, none of a page that is not open.
    for (const char* name : {"ButtonSetting", "ButtonBGSelected", "ButtonDiscPlay", "ButtonPlay", "ButtonPreview"})
        EXPECT_EQ(menuNames.count(name), 1u) << name << " of " << ::testing::PrintToString(menu);
    EXPECT_EQ(menuNames.count("ButtonClose"), 0u);
    EXPECT_EQ(menuNames.count("ButtonMusic"), 0u);

    Menu()->Click("ButtonSetting");
    Seconds(1.0f);
    const Names settings = TabCycle();
    EXPECT_EQ(std::set<std::string>(settings.begin(), settings.end()),
              (std::set<std::string>{"ButtonMusic", "ButtonSound", "ButtonVibration", "ButtonMore", "ButtonClose"}))
        << "the settings page is modal: nothing of the menu beneath it";
    // Return presses the focused switch as a click would.
    while (FocusedName() != "ButtonMusic") Press(KeyCode::Tab);
    const bool music = Saved().m_music;
    Press(KeyCode::Return);
    EXPECT_NE(Saved().m_music, music);
    Press(KeyCode::Escape);
    Seconds(1.0f);
    EXPECT_FALSE(ScreenPage::GetMenu<UISetting>()->IsShown());
}
} // namespace

TEST_F(FocusTest, TheReplaysPageIsReachedAndUsedByKeysAloneAndItsFocusStaysOnItsOwnButtons)
{
    for (int i = 0; i < 3; ++i)
        spindle_test::KeepReplay(spindle_test::FixtureReplay(i + 1, "Song", 0, 100 * i, i, 1'800'000'000 + i));
    std::vector<std::string> watched;
    ReplayWatch::SetWatcher([&](const std::string& path) -> engine::Result<void> {
        watched.push_back(path);
        return engine::Ok();
    });
    StartMenu();
    Seconds(4.0f);
    Press(KeyCode::Return);
    const Names menu = TabCycle();
    ASSERT_NE(std::find(menu.begin(), menu.end(), ReplaysEntry::BUTTON), menu.end()) << ::testing::PrintToString(menu);
    while (FocusedName() != ReplaysEntry::BUTTON) Press(KeyCode::Tab);
    Press(KeyCode::Return);
    Seconds(1.0f);
    auto* page = ScreenPage::GetMenu<UIReplays>();
    ASSERT_TRUE(page->IsShown());
    // Three best runs and three recent ones: a Watch each, and the way out; nothing of the menu beneath.
    const Names cycle = TabCycle();
    EXPECT_EQ(std::count(cycle.begin(), cycle.end(), "ButtonWatch"), 6) << ::testing::PrintToString(cycle);
    EXPECT_EQ(std::set<std::string>(cycle.begin(), cycle.end()), (std::set<std::string>{"ButtonWatch", "ButtonClose"}));
    EXPECT_EQ(FocusedName(), "ButtonWatch") << "the focus starts on the first run";
    // Down to the last recent run, scrolled into sight, and Return watches it.
    for (int i = 0; i < 5; ++i) Press(KeyCode::DownArrow);
    const engine::ui::Button* last = PageFocus::Current()->Focused();
    ASSERT_EQ(last, page->ShownRows().back()->watch);
    const engine::Vector2 at = PageFocus::Middle(*last);
    EXPECT_GT(at.y, 0.0f);
    EXPECT_LT(at.y, 1280.0f);
    Press(KeyCode::Return);
    EXPECT_EQ(watched, std::vector<std::string>{page->ShownRows().back()->path});
    // Escape closes it again, back to the menu's focus.
    page->Enable(true);
    Seconds(1.0f);
    Press(KeyCode::Escape);
    Seconds(1.0f);
    EXPECT_FALSE(page->IsShown());
}

// Keys typed fast, or the d-pad and A pressed together, come in one frame: the move and the press both
// count, the press where the move went.
TEST_F(FocusTest, AMoveAndAPressInTheSameFramePressWhereTheMoveWent)
{
    StartMenu();
    Seconds(4.0f);
    Menu()->Click("ButtonSetting");
    Seconds(1.0f);
    Press(KeyCode::Return); // shows the focus on the first switch
    ASSERT_EQ(FocusedName(), "ButtonMusic");
    const struct
    {
        std::function<void()> press;
        const char* pressed;
    } cases[] = {
        {[this] { backend.PressKey(KeyCode::DownArrow), backend.PressKey(KeyCode::Return); }, "ButtonSound"},
        {[this] { backend.PressKey(KeyCode::UpArrow), backend.PressKey(KeyCode::Space); }, "ButtonMusic"},
        {[this] { backend.PressPadButton(engine::PadButton::DPadDown), backend.PressPadButton(engine::PadButton::A); },
         "ButtonSound"},
    };
    for (const auto& c : cases)
    {
        const std::string clicked = std::string("\"button\":\"") + c.pressed + "\"";
        const std::size_t before = TraceCount({"\"click\"", clicked});
        c.press();
        Frames(1);
        EXPECT_EQ(FocusedName(), c.pressed);
        EXPECT_EQ(TraceCount({"\"click\"", clicked}), before + 1) << c.pressed;
    }
}

// A page closed by the back key hands the focus back to where it was on the page beneath: the button that
// opened it, also two pages deep.
TEST_F(FocusTest, ClosingAPageBringsTheFocusBackToTheButtonThatOpenedIt)
{
    StartMenu();
    Seconds(4.0f);
    Press(KeyCode::Return);
    while (FocusedName() != "ButtonSetting") Press(KeyCode::Tab);
    Press(KeyCode::Return);
    Seconds(1.0f);
    ASSERT_TRUE(ScreenPage::GetMenu<UISetting>()->IsShown());
    while (FocusedName() != "ButtonMore") Press(KeyCode::Tab);
    Press(KeyCode::Return);
    Seconds(1.0f);
    const struct
    {
        const char* back;    // where the focus is once the page on top has closed
        const char* beneath; // the page it is on
    } steps[] = {{"ButtonMore", "settings"}, {"ButtonSetting", "menu"}};
    for (const auto& step : steps)
    {
        Press(KeyCode::Escape);
        Seconds(1.0f);
        EXPECT_EQ(FocusedName(), step.back) << step.beneath;
        EXPECT_TRUE(PageFocus::Current()->IsShown());
    }
    // Opened afresh, a page starts on its main action again.
    Press(KeyCode::Return);
    Seconds(1.0f);
    EXPECT_EQ(FocusedName(), "ButtonMusic");
}

// An advertisement over a page takes the focus as it takes every touch, and gives it back to where it was on
// the page when it closes. Return presses what a finger could press: a rewarded video playing has no close to
// press, and its button does not skip it; once it may be closed, the close takes the focus.
TEST_F(FocusTest, AnAdvertisementTakesTheFocusUntilItClosesAndAKeySkipsNothingAFingerCannot)
{
    StartMenu();
    Seconds(4.0f); // the network has loaded
    Press(KeyCode::Return);
    while (FocusedName() != "ButtonSetting") Press(KeyCode::Tab);
    for (const FullScreenAd& c : FullScreenAds())
    {
        SCOPED_TRACE(c.kind);
        c.request();
        Frames(3);
        ASSERT_TRUE(AdNetwork().IsPageOpen());
        if (c.untilClosable > 0.0f)
        {
            EXPECT_EQ(FocusedName(), "ButtonAd");
            Press(KeyCode::Return);
            Press(KeyCode::Tab);
            Press(KeyCode::Return);
            EXPECT_TRUE(AdNetwork().IsVideoPlaying()) << "no key skips the video";
            Seconds(c.untilClosable);
        }
        EXPECT_EQ(FocusedName(), "ButtonClose");
        EXPECT_TRUE(PageFocus::Current()->IsShown());
        Press(KeyCode::Return);
        EXPECT_FALSE(AdNetwork().IsPageOpen());
        Frames(2);
        EXPECT_EQ(TraceCount({"\"kind\":\"" + std::string(c.kind) + "\"", "\"step\":\"closed\""}), 1u);
        EXPECT_EQ(FocusedName(), "ButtonSetting") << "back where it was on the menu";
        EXPECT_FALSE(ScreenPage::GetMenu<UISetting>()->IsShown()) << "the menu beneath saw no key";
    }
}

// A locked song can be previewed: once its audio is in, the row shows its unlocked part (best score and
// stars), but no difficulty to choose, neither to a finger nor to the focus; a playable row offers it to both.
TEST_F(FocusTest, APreviewedLockedRowOffersNoDifficultyChoice)
{
    StartMenu();
    Seconds(4.0f);
    const struct
    {
        int song;
        bool offered;
    } rows[] = {{3, false}, {1, true}};
    for (const auto& r : rows)
    {
        SCOPED_TRACE(r.song);
        SongInfoUIElement* row = Row(r.song);
        Tap(row->m_btnPreview);
        ASSERT_TRUE(RunUntil([row] { return row->IsPlaying() && row->m_groupUnlock->activeInHierarchy(); }));
        Frames(2);
        engine::ui::Button* choice = row->GetComponent<RowDifficulty>()->m_btnDifficulty;
        EXPECT_EQ(choice->gameObject()->activeInHierarchy(), r.offered);
        const std::vector<engine::ui::Button*> reachable = PageFocus::Current()->Reachable();
        EXPECT_EQ(std::count(reachable.begin(), reachable.end(), choice), r.offered ? 1 : 0);
        const std::vector<std::string> clicked{"\"click\"", "ButtonDifficulty", "\"song\":" + std::to_string(r.song)};
        const std::size_t before = TraceCount(clicked);
        Tap(choice);
        Frames(2);
        EXPECT_EQ(TraceCount(clicked), before + (r.offered ? 1u : 0u));
    }
}

// The song list scrolls only as far as the focus needs; leaving it upward for the buttons above, the list
// goes back to its top, so its first row is not left half under the title plate.
TEST_F(FocusTest, LeavingTheSongListUpwardShowsItsFirstRowWhole)
{
    StartMenu();
    Seconds(4.0f);
    engine::ui::ScrollRect* list = Row(1)->m_btnPlay->gameObject()->GetComponentInParent<engine::ui::ScrollRect>();
    ASSERT_NE(list, nullptr);
    const float top = list->content()->anchoredPosition().y;
    const auto inList = [] {
        const engine::ui::Button* focused = PageFocus::Current()->Focused();
        return focused && focused->gameObject()->GetComponentInParent<engine::ui::ScrollRect>() != nullptr;
    };
    const auto onFirstRow = [] {
        const engine::ui::Button* focused = PageFocus::Current()->Focused();
        return focused && focused->gameObject()->GetComponentInParent<SongInfoUIElement>() == Row(1);
    };
    Press(KeyCode::Return);
    const struct
    {
        const char* way;
        KeyCode key;
        bool shift;
    } ways[] = {{"up", KeyCode::UpArrow, false}, {"shift-tab", KeyCode::Tab, true}};
    for (const auto& way : ways)
    {
        SCOPED_TRACE(way.way);
        for (int i = 0; i < 5; ++i) Press(KeyCode::DownArrow);
        for (int i = 0; i < 10 && !onFirstRow(); ++i) Press(KeyCode::UpArrow);
        ASSERT_TRUE(onFirstRow()) << FocusedName();
        ASSERT_NE(list->content()->anchoredPosition().y, top) << "the way back up scrolled the list only a little";
        for (int i = 0; i < 10 && inList(); ++i)
        {
            if (way.shift) backend.InjectKey(KeyCode::Shift, true);
            Press(way.key);
            if (way.shift) backend.InjectKey(KeyCode::Shift, false);
        }
        ASSERT_FALSE(inList()) << FocusedName();
        EXPECT_NEAR(list->content()->anchoredPosition().y, top, 0.5f) << FocusedName();
    }
}
