/*
 * Drives the replay list page, the menu button that opens it and the result page's replay button
 * with simulated touches and frames, then checks what the screen shows. Tests first keep fixture
 * replays on disk, open a page, let time run so that fades and updates finish, and only then look
 * at rows, notices and trace lines. Playing a replay is replaced by a callback that records the
 * path it is given, so no replay has to run. Two tests also measure button rectangles, to show
 * that the added buttons cover and move none of the others.
 */
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "replay/ReplayCodec.h"
#include "screens/menu/ReplaysEntry.h"
#include "screens/menu/UIReplays.h"
#include "screens/play/ResultReplayEntry.h"
#include "screens/play/UIGameComplete.h"
#include "screens/scene/ReplayWatch.h"
#include "screens/shared/PageNotice.h"
#include "tests/screens/ReplayFixtures.h"
#include "tests/screens/ScreensTestSupport.h"
#include "ui/RadiusTouchUI.h"

#include <filesystem>
#include <fstream>
#include <map>

namespace
{
using spindle_test::FixtureReplay;
using spindle_test::KeepReplay;
namespace fs = std::filesystem;

/// The button of `page` named `name`, or nullptr.
engine::ui::Button* ButtonNamed(const ScreenPage* page, const std::string& name)
{
    // The first match in search order wins, so a name shared by several buttons, as on list rows,
    // reaches just one of them.
    std::vector<engine::ui::Button*> buttons;
    page->gameObject()->GetComponentsInChildren<engine::ui::Button>(buttons, true);
    for (engine::ui::Button* button : buttons)
        if (button->gameObject()->name() == name) return button;
    return nullptr;
}

// Starts with no watcher connected by the fixture itself: tests that expect playback call
// ConnectWatcher, and the ones about refusal rely on its absence.
class ReplaysPageTest : public ScreensTest
{
protected:
    /// A watcher that notes the files it is asked to play.
    void ConnectWatcher()
    {
        // The callback captures the fixture, so it is usable only while this test object lives.
        // Returning Ok is the success path, on which the page is expected to close; a Fail is
        // expected to keep it open with the message as a notice.
        ReplayWatch::SetWatcher([this](const std::string& path) -> engine::Result<void> {
            watched.push_back(path);
            return engine::Ok();
        });
    }
    static UIReplays* Page() { return ScreenPage::GetMenu<UIReplays>(); }
    /// The menu's replays button pressed by a touch, the page faded in.
    void OpenFromMenu()
    {
        StartMenu();
        Seconds(4.0f); // the dark fill over the list while songs load is gone
        engine::ui::Button* button = ButtonNamed(Menu(), ReplaysEntry::BUTTON);
        // A failed ASSERT returns from this helper only, not from the test that called it.
        ASSERT_NE(button, nullptr);
        Tap(button);
        Seconds(1.0f);
        ASSERT_TRUE(Page()->IsShown());
    }

    // Paths in the order they were handed over. Tests compare the whole vector, so a second call
    // for one tap fails as well as a wrong path.
    std::vector<std::string> watched;
};

/// A widget's rectangle on the screen, grown by its touch margin when it has one.
struct Box
{
    // Y grows upwards, so bottom is the smaller of the two vertical values.
    float left, bottom, right, top;
    // Floats are compared exactly, so even a tiny shift of a button counts as a move.
    bool operator==(const Box&) const = default;
    // The comparisons are strict, so boxes that merely share an edge do not overlap: one ending at
    // x = 100 and one starting at 100 give 100 < 100, which is false.
    bool Overlaps(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
};

// Builds the box from two opposite corners, 0 at the lower left and 2 at the upper right, and
// pushes each side outwards by its own margin.
Box TouchBox(const engine::ui::Button& button)
{
    const auto* rect = button.GetComponent<engine::ui::RectTransform>();
    const auto corners = rect->GetWorldCorners();
    // Margins are in the rectangle's own units and corners in world units, so this ratio converts
    // between them. A rectangle 200 wide drawn 300 wide gives 1.5, and a margin of 10 then adds
    // 15. The width must not be zero.
    const float scale = (corners[2].x - corners[0].x) / rect->rect().width;
    const auto* touch = button.GetComponent<RadiusTouchUI>();
    // Without a RadiusTouchUI all four margins are zero and the box is the drawn rectangle.
    const float l = touch ? touch->m_touchRadiusLeft * scale : 0.0f, r = touch ? touch->m_touchRadiusRight * scale : 0;
    const float b = touch ? touch->m_touchRadiusBottom * scale : 0.0f, t = touch ? touch->m_touchRadiusTop * scale : 0;
    return {corners[0].x - l, corners[0].y - b, corners[2].x + r, corners[2].y + t};
}

/// Every button of a page but `except`, by name (a name used twice, as on the song rows, numbered).
std::map<std::string, Box> ButtonBoxes(engine::GameObject* page, const engine::ui::Button* except)
{
    // Applies pending layout first, since the corners read below would otherwise be those from
    // before the latest change.
    engine::ui::Canvas::ForceUpdateCanvases();
    std::vector<engine::ui::Button*> buttons;
    page->GetComponentsInChildren<engine::ui::Button>(buttons);
    std::map<std::string, Box> boxes;
    for (const engine::ui::Button* button : buttons)
        if (button != except && button->gameObject()->activeInHierarchy())
        {
            // The parent's name keeps like-named buttons of different parents apart. If the whole
            // key still repeats, an apostrophe is added per repeat: "Row/Play", "Row/Play'",
            // "Row/Play''". These suffixes follow search order, so two maps compare well only
            // while that order holds.
            std::string name = button->gameObject()->GetParent()->name() + "/" + button->gameObject()->name();
            while (boxes.contains(name)) name += "'";
            boxes[name] = TouchBox(*button);
        }
    return boxes;
}

/// The page's own buttons keep their places with `entry` shown and hidden, and the entry's touch area
/// reaches none of theirs.
void ExpectAddedWhereNothingIs(engine::GameObject* page, engine::ui::Button* entry, const std::function<void()>& frame)
{
    // Measured while the entry is still shown; it is the reference for the second measurement, so
    // it has to come before the entry is hidden.
    const std::map<std::string, Box> with = ButtonBoxes(page, entry);
    // With no buttons found, the loop and the comparison below would both pass without having
    // checked anything.
    ASSERT_FALSE(with.empty());
    for (const auto& [name, box] : with) EXPECT_FALSE(TouchBox(*entry).Overlaps(box)) << name;
    // The entry is left hidden on return, so callers do this check last.
    entry->gameObject()->SetActive(false);
    // Gives the page time to lay itself out again without the entry; measuring at once could miss
    // a button that moves a frame later.
    frame();
    // Comparing whole maps also fails when a button appears or vanishes, not just when one moves.
    EXPECT_EQ(ButtonBoxes(page, entry), with) << "a button moved with the entry hidden";
}
} // namespace

// Four kept runs make seven rows: three best ones, since song 1 at Easy counts once, then all four
// again as recent runs.
TEST_F(ReplaysPageTest, ListsTheBestRunOfEachSongAndDifficultyThenTheRecentRunsWithTheirFigures)
{
    // Two songs, two difficulties; song 1 at Easy was played twice, its second run the better one.
    const std::string easyFirst = KeepReplay(FixtureReplay(1, "Sunny Shores", 0, 500, 1, 1'800'000'000));
    // Beats the first run by 12345 to 500, so it stands in both parts of the list, while the first
    // run appears only among the recent ones.
    const std::string easyBest = KeepReplay(FixtureReplay(1, "Sunny Shores", 0, 12345, 3, 1'800'000'100));
    const std::string normal = KeepReplay(FixtureReplay(1, "Sunny Shores", 1, 300, 0, 1'800'000'200));
    const std::string frost = KeepReplay(FixtureReplay(2, "Frost Parade", 0, 700, 2, 1'800'000'300));
    // A damaged file in the folder is passed over.
    std::ofstream(ReplayStore::DataFolderReplays() + "/torn.srr") << "not a replay";
    OpenFromMenu();

    struct Expected
    {
        std::string path, title, difficulty, score;
        int stars;
        std::int64_t at;
    };
    const Expected expected[] = {
        // Best of each song and difficulty, by song and difficulty.
        {easyBest, "Sunny Shores", "Easy", "12 345", 3, 1'800'000'100},
        {normal, "Sunny Shores", "Normal", "300", 0, 1'800'000'200},
        {frost, "Frost Parade", "Easy", "700", 2, 1'800'000'300},
        // Then every recent run, newest first.
        {frost, "Frost Parade", "Easy", "700", 2, 1'800'000'300},
        {normal, "Sunny Shores", "Normal", "300", 0, 1'800'000'200},
        {easyBest, "Sunny Shores", "Easy", "12 345", 3, 1'800'000'100},
        {easyFirst, "Sunny Shores", "Easy", "500", 1, 1'800'000'000},
    };
    const std::vector<const UIReplays::Row*> rows = Page()->ShownRows();
    // Fatal, because the loop indexes `expected` by row number and would read past its end if
    // there were more rows.
    ASSERT_EQ(rows.size(), std::size(expected));
    // Higher than a row can stand on the screen, so the first row passes the position check.
    float above = 1e9f;
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        SCOPED_TRACE(i);
        const UIReplays::Row& row = *rows[i];
        const Expected& e = expected[i];
        EXPECT_EQ(row.path, e.path);
        EXPECT_EQ(row.title->text(), e.title);
        // Only the time is filled in, as the expected date text comes from the store's own
        // formatter; the test then needs no date format of its own.
        Replay at;
        at.recordedAt = e.at;
        EXPECT_EQ(row.details->text(), e.difficulty + "  \u00b7  " + ReplayStore::RecordedText(at));
        EXPECT_EQ(row.score->text(), e.score);
        // Star s is full while s is below the count: with 2 stars, indexes 0 and 1 are full and
        // the rest empty.
        for (std::size_t s = 0; s < row.stars.size(); ++s)
            EXPECT_EQ(SpriteOf(row.stars[s]), static_cast<int>(s) < e.stars ? "ui/star_full" : "ui/star_empty");
        // Each row stands below the one before.
        const float y = row.root->GetComponent<engine::ui::RectTransform>()->GetWorldCorners()[1].y;
        EXPECT_LT(y, above);
        above = y;
    }
    EXPECT_TRUE(Shown(Page()->m_tmpBestHeading));
    EXPECT_TRUE(Shown(Page()->m_tmpRecentHeading));
    EXPECT_FALSE(Page()->m_empty->activeSelf());
    EXPECT_EQ(TraceCount({"\"page\"", "replays"}), 1u);
}

TEST_F(ReplaysPageTest, WithNoReplayKeptItSaysHowReplaysComeAbout)
{
    // No replay has been kept yet, so the folder may not exist, and an ofstream creates no
    // folders: the torn file would silently not be written.
    fs::create_directories(ReplayStore::DataFolderReplays());
    std::ofstream(ReplayStore::DataFolderReplays() + "/torn.srr") << "not a replay";
    OpenFromMenu();
    EXPECT_TRUE(Page()->ShownRows().empty());
    EXPECT_TRUE(Page()->m_empty->activeInHierarchy());
    EXPECT_FALSE(Shown(Page()->m_tmpBestHeading));
    EXPECT_FALSE(Shown(Page()->m_tmpRecentHeading));
    // A run kept since shows the next time the page opens.
    Page()->Enable(false);
    // Lets the page finish closing, so that the next Enable is a real reopening.
    Seconds(1.0f);
    KeepReplay(FixtureReplay(1, "Sunny Shores", 0, 500, 1, 1'800'000'000));
    Page()->Enable(true);
    Seconds(1.0f);
    EXPECT_EQ(Page()->ShownRows().size(), 2u) << "its best and its recent row";
    EXPECT_FALSE(Page()->m_empty->activeInHierarchy());
}

TEST_F(ReplaysPageTest, WatchOnARowHandsThatRowsFileToTheWatcherAndClosesThePage)
{
    KeepReplay(FixtureReplay(1, "Sunny Shores", 0, 500, 1, 1'800'000'000));
    const std::string frost = KeepReplay(FixtureReplay(2, "Frost Parade", 0, 700, 2, 1'800'000'300));
    ConnectWatcher();
    OpenFromMenu();
    const std::vector<const UIReplays::Row*> rows = Page()->ShownRows();
    // Two runs of different songs give two best rows and two recent ones, so index 2 is the first
    // recent row.
    ASSERT_EQ(rows.size(), 4u);
    ASSERT_EQ(rows[2]->path, frost) << "recent runs, newest first";
    Tap(rows[2]->watch);
    EXPECT_EQ(watched, std::vector<std::string>{frost});
    Seconds(1.0f);
    EXPECT_FALSE(Page()->IsShown());
    EXPECT_EQ(TraceCount({"\"click\"", "replays", "ButtonWatch"}), 1u);
}

TEST_F(ReplaysPageTest, AReplayThatCannotBeWatchedLeavesThePageOpenSayingWhy)
{
    const std::string run = KeepReplay(FixtureReplay(1, "Sunny Shores", 0, 500, 1, 1'800'000'000));
    struct Case
    {
        const char* name;
        std::function<void()> watcher; // sets the watcher, or none
        std::string says;
    };
    // The order matters: the first case sets no watcher and needs none to be set, while the second
    // leaves its own in place.
    const Case cases[] = {
        {"no window", [] {}, "replays can be watched only in the game's window"},
        {"song missing",
         [] {
             ReplayWatch::SetWatcher([](const std::string&) -> engine::Result<void> {
                 return engine::Fail("the replay's song 1 has not been downloaded");
             });
         },
         "the replay's song 1 has not been downloaded"},
    };
    OpenFromMenu();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.watcher();
        Page()->Enable(true);
        Seconds(1.0f);
        ASSERT_EQ(Page()->ShownRows().size(), 2u);
        EXPECT_FALSE(Page()->m_notice->IsShown());
        Tap(Page()->ShownRows().front()->watch);
        EXPECT_TRUE(Page()->IsShown());
        ASSERT_TRUE(Page()->m_notice->IsShown());
        EXPECT_EQ(Page()->m_notice->m_tmpMessage->text(), c.says);
        // Half a second beyond the notice's display time, so the check does not fall on the very
        // moment it goes.
        Seconds(PageNotice::SHOWN_SECONDS + 0.5f);
        EXPECT_FALSE(Page()->m_notice->IsShown()) << "it goes by itself";
    }
    EXPECT_EQ(Page()->ShownRows().front()->path, run);
}

TEST_F(ReplaysPageTest, BackAndTheCloseButtonCloseThePageOverTheMenu)
{
    OpenFromMenu();
    for (const bool back : {true, false})
    {
        SCOPED_TRACE(back ? "Escape" : "ButtonClose");
        // Needed for the second pass, as the first one closed the page; on the first pass the page
        // is already open.
        Page()->Enable(true);
        Seconds(1.0f);
        if (back)
            backend.PressKey(engine::KeyCode::Escape);
        else
            Tap(ButtonNamed(Page(), "ButtonClose"));
        Seconds(1.0f);
        EXPECT_FALSE(Page()->IsShown());
        EXPECT_TRUE(Menu()->IsShown());
        EXPECT_EQ(SceneName(), "Menu");
    }
}

TEST_F(ReplaysPageTest, TheMenusEntrySitsWhereNoButtonOfTheMenuIsAndMovesNone)
{
    StartMenu();
    Seconds(4.0f);
    engine::ui::Button* entry = ButtonNamed(Menu(), ReplaysEntry::BUTTON);
    ASSERT_NE(entry, nullptr);
    ExpectAddedWhereNothingIs(Menu()->gameObject(), entry, [this] { Frames(2); });
}

TEST_F(ReplaysPageTest, TheResultPagesEntryNamesTheRunJustPlayedAndMovesNoButtonOfThePage)
{
    // Kept before this run, and written again since (a copy from another machine): not the run just played.
    const std::string before = KeepReplay(FixtureReplay(1, "Sunny Shores", 0, 900, 3, 1'900'000'000));
    ConnectWatcher();
    StartMenu();
    Seconds(4.0f);
    Row(1)->PlayGame();
    ASSERT_TRUE(RunUntil([] { return SceneName() == "GamePlay" && ScreenPage::GetMenu<UIGameComplete>() != nullptr; }));
    Frames(2);
    auto* result = ScreenPage::GetMenu<UIGameComplete>();
    auto* entry = result->GetComponent<ResultReplayEntry>();
    ASSERT_NE(entry, nullptr);
    // Shows the result page directly instead of playing the song through, with no replay kept
    // since the run began.
    result->Enable(true);
    Seconds(1.0f);
    EXPECT_FALSE(Shown(entry->m_btnWatch)) << "no replay of this run yet";
    // Writes the old replay back unchanged, which makes its file fresh. Its recorded time,
    // 1'900'000'000, is also later than the run's 1'800'000'400 and its score higher, so neither a
    // new file, a late time nor a better score may make the entry choose it.
    ASSERT_TRUE(ReplayStore::WriteWhole(ReplayCodec::Encode(*ReplayStore::Load(before)), before));
    // The run is kept, with another song's run kept at the same time.
    KeepReplay(FixtureReplay(2, "Frost Parade", 0, 100, 0, 1'800'000'500));
    // Recorded 100 seconds before the other song's run, so taking simply the latest of the two
    // would pick the wrong song.
    const std::string run = KeepReplay(FixtureReplay(1, "Sunny Shores", 0, 400, 1, 1'800'000'400));
    Seconds(1.0f);
    EXPECT_EQ(entry->ReplayPath(), run);
    ASSERT_TRUE(Shown(entry->m_btnWatch));
    EXPECT_EQ(entry->m_btnWatch->GetComponentInChildren<engine::ui::Text>()->text(), "Watch replay");
    Tap(entry->m_btnWatch);
    EXPECT_EQ(watched, std::vector<std::string>{run});
    ExpectAddedWhereNothingIs(result->gameObject(), entry->m_btnWatch, [this] { Frames(2); });
}

TEST_F(ReplaysPageTest, TheResultPageSaysWhyTheRunCannotBeWatchedAndOffersNothingAtAWatchedRunsEnd)
{
    StartMenu();
    Seconds(4.0f);
    Row(1)->PlayGame();
    ASSERT_TRUE(RunUntil([] { return SceneName() == "GamePlay" && ScreenPage::GetMenu<UIGameComplete>(); }));
    Frames(2);
    KeepReplay(FixtureReplay(1, "Sunny Shores", 0, 400, 1, 1'800'000'400));
    auto* result = ScreenPage::GetMenu<UIGameComplete>();
    auto* entry = result->GetComponent<ResultReplayEntry>();
    // The end of a watched run: its result page is no way to watch it again.
    ReplayWatch::SetWatched(ReplayWatch::WatchedRun{400});
    // A matching replay is already kept, so a hidden button here can only come from the
    // watched-run state set above.
    result->Enable(true);
    Seconds(1.0f);
    EXPECT_FALSE(Shown(entry->m_btnWatch));
    // A run played: with no window to watch it in, the button says so.
    ReplayWatch::SetWatched(std::nullopt);
    // The page stays open throughout: the button has to follow the changed state without the page
    // being enabled again.
    Seconds(1.0f);
    ASSERT_TRUE(Shown(entry->m_btnWatch));
    Tap(entry->m_btnWatch);
    ASSERT_TRUE(entry->m_notice->IsShown());
    EXPECT_EQ(entry->m_notice->m_tmpMessage->text(), "replays can be watched only in the game's window");
    EXPECT_TRUE(result->IsShown());
}
