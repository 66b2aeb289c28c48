// Every page without a pointer: where the focus starts, that Tab, Shift+Tab and the arrows reach each of the
// page's buttons and nothing else (nothing beneath a modal page), and that Return presses the focus the way a
// click does.

#include "ads/AdsHandle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "game/SnowGamePlayManager.h"
#include "screens/menu/ReplaysEntry.h"
#include "screens/menu/UICalibration.h"
#include "screens/menu/UISetting.h"
#include "screens/menu/UISettingMore.h"
#include "screens/play/UIGameComplete.h"
#include "screens/shared/UILoading.h"
#include "songs/SongServer.h"
#include "tests/screens/ReplayFixtures.h"
#include "tests/screens/ScreensTestSupport.h"
#include "ui/PageFocus.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace
{
using engine::KeyCode;
using engine::ui::Button;
using Names = std::vector<std::string>;
using GameState = SnowGamePlayManager::GameState;

class FocusOnEachPage;

struct PageCase
{
    const char* page;
    std::function<void(FocusOnEachPage&)> open;
    const char* start;
    Names buttons;   // every button the focus reaches on the page, in any order
    Names pressed{}; // what the trace shows of Return on the start; a click on it when empty
};

class FocusOnEachPage : public ScreensTest, public ::testing::WithParamInterface<PageCase>
{
public:
    ~FocusOnEachPage() override
    {
        if (!SongServer::Set("")) ADD_FAILURE() << "the shipped songs again";
    }
    using ScreensTest::Menu;
    using ScreensTest::Seconds;
    void Press(KeyCode key)
    {
        backend.PressKey(key);
        Frames(1);
    }
    static PageFocus& Focus() { return *PageFocus::Current(); }
    static std::string NameOf(const Button* button) { return button ? button->gameObject()->name() : "(none)"; }
    static Names NamesOf(const std::vector<Button*>& buttons)
    {
        Names names;
        for (const Button* b : buttons) names.push_back(NameOf(b));
        return names;
    }

    /// The menu with its dark fill gone.
    void OpenMenu()
    {
        StartMenu();
        Seconds(4.0f);
    }
    /// Opens a page by a button of the page on top.
    void Through(ScreenPage* page, const char* button)
    {
        ASSERT_TRUE(page->Click(button)) << button;
        Seconds(1.0f);
    }
    /// Song 1's run, started by a touch on the road.
    void OpenRun()
    {
        StartMenu();
        Row(1)->PlayGame();
        ASSERT_TRUE(RunUntil([] {
            const UILoading* loading = ScreenPage::GetMenu<UILoading>();
            return SceneName() == "GamePlay" && SnowGamePlayManager::Instance() && loading && !loading->IsShown();
        }));
        backend.InjectPointer(true, {360, 400});
        Frames(2);
        backend.ReleasePointer({360, 400});
        ASSERT_TRUE(RunUntil([] { return SnowGamePlayManager::Instance()->m_gameState == GameState::PLAYING; }, 600));
        Seconds(1.0f);
    }
    /// Song 1 played from a song folder without it: the loading page fails and offers the way back.
    void OpenFailedLoading()
    {
        ASSERT_TRUE(SongServer::Set("file://" + (temp / "no-songs")));
        StartMenu();
        Row(1)->PlayGame();
        ASSERT_TRUE(RunUntil([] {
            const UILoading* loading = ScreenPage::GetMenu<UILoading>();
            return loading && loading->IsShown() && loading->m_btnHome->gameObject()->activeInHierarchy();
        }));
        Seconds(0.5f);
    }
    /// An advertisement over the menu, asked for once the network has loaded; `watched` waits out a video.
    void OpenAd(const std::function<void()>& request, bool watched)
    {
        OpenMenu();
        request();
        Frames(3);
        ASSERT_TRUE(AdNetwork().IsPageOpen());
        if (watched) Seconds(static_cast<float>(LocalAdNetwork::Config().video));
    }
    static void RequestVideo()
    {
        AdsHandle::Instance()->OnClickVideoAds(RewardType::Ruby, [] {});
    }
    void LoseAllLives()
    {
        while (SnowGamePlayManager::Instance()->m_lives > 0) SnowGamePlayManager::Instance()->PlayerHit();
        Frames(2);
    }

    /// The buttons Tab (or Shift+Tab) goes through, from the focus round to where it started.
    std::vector<Button*> Cycle(bool backwards)
    {
        std::vector<Button*> buttons;
        Button* first = Focus().Focused();
        for (int i = 0; i < 80; ++i)
        {
            buttons.push_back(Focus().Focused());
            if (backwards) backend.InjectKey(KeyCode::Shift, true);
            Press(KeyCode::Tab);
            if (backwards) backend.InjectKey(KeyCode::Shift, false);
            if (Focus().Focused() == first) break;
        }
        return buttons;
    }
    /// The buttons the arrow keys lead to from `from`, each reached again by Tab first.
    std::set<Button*> ArrowsFrom(Button* from)
    {
        std::set<Button*> to;
        for (const KeyCode arrow : {KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::RightArrow})
        {
            for (int i = 0; Focus().Focused() != from && i < 80; ++i) Press(KeyCode::Tab);
            Press(arrow);
            to.insert(Focus().Focused());
        }
        return to;
    }
};

const PageCase PAGES[] = {
    {"settings",
     [](FocusOnEachPage& t) {
         t.OpenMenu();
         t.Through(FocusOnEachPage::Menu(), "ButtonSetting");
     },
     "ButtonMusic",
     {"ButtonMusic", "ButtonSound", "ButtonVibration", "ButtonMore", "ButtonClose"}},
    {"more settings",
     [](FocusOnEachPage& t) {
         t.OpenMenu();
         t.Through(FocusOnEachPage::Menu(), "ButtonSetting");
         t.Through(ScreenPage::GetMenu<UISetting>(), "ButtonMore");
     },
     "ButtonMusicVolumeDown",
     {"ButtonClose", "ButtonMusicVolumeDown", "ButtonMusicVolumeUp", "ButtonEffectsVolumeDown", "ButtonEffectsVolumeUp",
      "ButtonOffsetDown", "ButtonOffsetUp", "ButtonCalibrate", "ButtonReducedFlashing"}},
    {"calibration",
     [](FocusOnEachPage& t) {
         t.OpenMenu();
         t.Through(FocusOnEachPage::Menu(), "ButtonSetting");
         t.Through(ScreenPage::GetMenu<UISetting>(), "ButtonMore");
         t.Through(ScreenPage::GetMenu<UISettingMore>(), "ButtonCalibrate");
     },
     "ButtonStart",
     {"ButtonStart", "ButtonClose"}},
    {"backgrounds",
     [](FocusOnEachPage& t) {
         t.OpenMenu();
         t.Through(FocusOnEachPage::Menu(), "ButtonBGSelected");
     },
     "ButtonSelect",
     {"ButtonSelect", "ButtonClose"}},
    {"replays",
     [](FocusOnEachPage& t) {
         // One run kept: its best row and its recent row.
         spindle_test::KeepReplay(spindle_test::FixtureReplay(1, "Sunny Shores", 0, 500, 1, 1'800'000'000));
         t.OpenMenu();
         t.Through(FocusOnEachPage::Menu(), ReplaysEntry::BUTTON);
     },
     "ButtonWatch",
     {"ButtonWatch", "ButtonWatch", "ButtonClose"}},
    {"loading failed", [](FocusOnEachPage& t) { t.OpenFailedLoading(); }, "ButtonHome", {"ButtonHome"}},
    {"pause",
     [](FocusOnEachPage& t) {
         t.OpenRun();
         t.Press(KeyCode::Escape);
         t.Seconds(0.5f);
     },
     "ButtonResume",
     {"ButtonResume", "ButtonRestart", "ButtonHome"}},
    {"revive",
     [](FocusOnEachPage& t) {
         t.OpenRun();
         t.LoseAllLives();
         t.Seconds(1.0f);
     },
     "ButtonRevive",
     {"ButtonRevive"}},
    {"result",
     [](FocusOnEachPage& t) {
         t.OpenRun();
         t.LoseAllLives();
         t.Seconds(4.3f);
         t.Seconds(1.5f);
     },
     "ButtonHome",
     // The next locked song's row (song 3, for gems) is offered; the favourite takes no click, nor the focus.
     {"ButtonHome", "ButtonReplay", "ButtonPreview", "ButtonGemUnlock"}},
    // The advertisements over the game: nothing of the page beneath; the close while it may be taken.
    {"interstitial",
     [](FocusOnEachPage& t) { t.OpenAd([] { AdsHandle::Instance()->OnClickIntertitialAds(); }, false); },
     "ButtonClose",
     {"ButtonClose", "ButtonAd"},
     {"\"kind\":\"interstitial\"", "\"step\":\"closed\""}},
    {"rewarded video playing",
     [](FocusOnEachPage& t) { t.OpenAd(FocusOnEachPage::RequestVideo, false); },
     "ButtonAd",
     {"ButtonAd"},
     {"\"kind\":\"rewarded\"", "\"step\":\"clicked\""}},
    {"rewarded video watched",
     [](FocusOnEachPage& t) { t.OpenAd(FocusOnEachPage::RequestVideo, true); },
     "ButtonClose",
     {"ButtonClose", "ButtonAd"},
     {"\"kind\":\"rewarded\"", "\"step\":\"closed\""}},
};
} // namespace

TEST_P(FocusOnEachPage, StartsOnTheMainActionReachesEveryButtonAndPressesLikeAClick)
{
    const PageCase& page = GetParam();
    page.open(*this);
    if (HasFatalFailure()) return;
    if (!Focus().IsShown()) Press(KeyCode::Tab); // the first key only shows the focus
    ASSERT_TRUE(Focus().IsShown());
    Button* start = Focus().Focused();
    EXPECT_EQ(NameOf(start), page.start);

    // Tab goes round every button once; Shift+Tab the same way back.
    const std::vector<Button*> round = Cycle(false);
    Names names = NamesOf(round), expected = page.buttons;
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected) << ::testing::PrintToString(NamesOf(round));
    ASSERT_EQ(Focus().Focused(), start);
    std::vector<Button*> back = Cycle(true);
    std::reverse(back.begin() + 1, back.end());
    EXPECT_EQ(NamesOf(back), NamesOf(round));

    // The arrows lead from button to button of the page, and from the start to every one.
    std::set<Button*> reached{start}, todo{start};
    while (!todo.empty())
    {
        Button* from = *todo.begin();
        todo.erase(todo.begin());
        for (Button* to : ArrowsFrom(from))
        {
            EXPECT_NE(std::find(round.begin(), round.end(), to), round.end()) << NameOf(from) << " to " << NameOf(to);
            if (reached.insert(to).second) todo.insert(to);
        }
    }
    EXPECT_EQ(reached.size(), std::set<Button*>(round.begin(), round.end()).size());

    // Return on the main action is a click on it.
    for (int i = 0; Focus().Focused() != start && i < 80; ++i) Press(KeyCode::Tab);
    const Names pressed =
        page.pressed.empty() ? Names{"\"click\"", std::string("\"button\":\"") + page.start + "\""} : page.pressed;
    const std::size_t before = TraceCount(pressed);
    Press(KeyCode::Return);
    Frames(2);
    EXPECT_EQ(TraceCount(pressed), before + 1) << NameOf(Focus().Focused());
}

INSTANTIATE_TEST_SUITE_P(Pages, FocusOnEachPage, ::testing::ValuesIn(PAGES),
                         [](const ::testing::TestParamInfo<PageCase>& info) {
                             std::string name = info.param.page;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });
