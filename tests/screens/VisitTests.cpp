#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/VoskHelper.h"
#include "game/MapData.h"
#include "game/SnowGamePlayManager.h"
#include "screens/UIGameComplete.h"
#include "screens/UILoading.h"
#include "screens/UIRevive.h"
#include "tests/screens/ScreensTestSupport.h"

namespace
{
class VisitTest : public ScreensTest
{
protected:
    static SnowGamePlayManager* Controller() { return SnowGamePlayManager::Instance(); }
    static UIRevive* Revive() { return ScreenPage::GetMenu<UIRevive>(); }
    static UIGameComplete* Result() { return ScreenPage::GetMenu<UIGameComplete>(); }

    /// The play scene is loaded and its song is ready; the first touch starts the run.
    void ReachPlayingRun()
    {
        ASSERT_TRUE(RunUntil([] {
            const SnowGamePlayManager* controller = Controller();
            const UILoading* loading = ScreenPage::GetMenu<UILoading>();
            return SceneName() == "GamePlay" && controller && loading && !loading->IsShown();
        }));
        engine::ScriptedEvent touch;
        touch.kind = engine::ScriptedEvent::Kind::PointerDown;
        touch.position = {360, 400};
        backend.Inject(touch);
        Frames(2);
        touch.kind = engine::ScriptedEvent::Kind::PointerUp;
        backend.Inject(touch);
        ASSERT_TRUE(RunUntil([] { return Controller()->m_gameState == SnowGamePlayManager::GameState::PLAYING; }, 600));
    }
    /// Enemies' balls take every life.
    static void LoseAllLives()
    {
        while (Controller()->m_lives > 0) Controller()->PlayerHit();
    }
    /// The trace events in order, as "event:detail".
    std::vector<std::string> Steps() const
    {
        std::vector<std::string> steps;
        for (const std::string& line : trace)
        {
            for (const char* key : {"\"scene\":\"", "\"button\":\"", "\"page\":\"revive\",\"enabled\":true",
                                    "\"page\":\"result\",\"enabled\":true"})
            {
                const std::size_t at = line.find(key);
                if (at == std::string::npos) continue;
                const std::size_t start = at + std::string(key).size();
                steps.push_back(key[std::string(key).size() - 1] == '"'
                                    ? line.substr(start, line.find('"', start) - start)
                                    : std::string(key));
                break;
            }
        }
        return steps;
    }
};
} // namespace

TEST_F(VisitTest, MenuToResultAndHome)
{
    StartMenu();
    ASSERT_EQ(SceneName(), "Menu");
    SongInfoUIElement* row = Row(3); // locked, 300 gems
    ASSERT_NE(row, nullptr);
    Tap(row->m_btnGemUnlock);
    EXPECT_EQ(Saved().m_gem, 700);
    Frames(30);
    Tap(row->m_btnPlay);
    ReachPlayingRun();
    EXPECT_EQ(Saved().m_songIndex, 3);

    // Out of lives: the revive page; the video brings the run back.
    LoseAllLives();
    Frames(2);
    ASSERT_TRUE(Revive()->IsShown());
    EXPECT_EQ(Revive()->m_tmpTime->text(), "4");
    Seconds(1.1f);
    EXPECT_EQ(Revive()->m_tmpTime->text(), "3");
    Tap(Revive()->GetComponentInChildren<engine::ui::Button>());
    Frames(3);
    ASSERT_TRUE(AdNetwork().IsVideoPlaying());
    Seconds(static_cast<float>(LocalAdNetwork::Config().video) + 0.2f);
    EXPECT_TRUE(Revive()->IsShown()) << "the reward comes with the close";
    AdNetwork().Close();
    Frames(3);
    EXPECT_FALSE(Revive()->IsShown());
    EXPECT_FALSE(Revive()->m_isTimeout) << "the countdown waits while the advertisement shows";
    EXPECT_EQ(Controller()->m_gameState, SnowGamePlayManager::GameState::PLAYING);
    EXPECT_EQ(Controller()->m_lives, 5);

    // Out of lives again, no video: the countdown ends the run on the result page, saved.
    LoseAllLives();
    Frames(2);
    ASSERT_TRUE(Revive()->IsShown());
    Seconds(4.3f);
    EXPECT_FALSE(Revive()->IsShown());
    EXPECT_TRUE(Result()->IsShown());
    ASSERT_TRUE(RunUntil([] { return Controller()->tempOver; }, 10));
    const SongDataSave* saved = UserDataManager::Instance()->GetSongDataSaveByID(3);
    EXPECT_TRUE(saved->m_isCompleted);
    EXPECT_TRUE(saved->m_isUnlock);
    EXPECT_EQ(Result()->m_tmpBestScore->text(), "Best: " + std::to_string(saved->m_bestScore));
    EXPECT_EQ(Result()->m_tmpScore->text(), std::to_string(Controller()->m_score));
    // The next locked song is offered.
    EXPECT_EQ(Result()->m_nextSong->m_id, 4);

    // Home: an interstitial, then the menu.
    Seconds(1.5f);
    Result()->Click("ButtonHome");
    ASSERT_TRUE(RunUntil([] { return SceneName() == "Menu" && Menu() && Menu()->IsShown(); }, 60));
    EXPECT_TRUE(AdNetwork().IsPageOpen()) << "the interstitial stays over the menu until it is closed";

    // The saved document holds the visit.
    const std::string stored = engine::PlayerPrefs::GetString("SpindleRushData");
    EXPECT_NE(stored.find("\"m_gem\":700"), std::string::npos);
    EXPECT_NE(stored.find("\"m_songIndex\":3"), std::string::npos);
    const std::vector<std::string> expected{"Menu",
                                            "ButtonGemUnlock",
                                            "ButtonPlay",
                                            "GamePlay",
                                            "\"page\":\"revive\",\"enabled\":true",
                                            "ButtonRevive",
                                            "\"page\":\"revive\",\"enabled\":true",
                                            "\"page\":\"result\",\"enabled\":true",
                                            "ButtonHome",
                                            "Menu"};
    EXPECT_EQ(Steps(), expected);
    EXPECT_EQ(TraceCount({"\"gems\"", "\"after\":700"}), 1u);
}

TEST_F(VisitTest, ResultStarsLandOneAfterTheOther)
{
    StartMenu();
    Row(1)->PlayGame();
    ReachPlayingRun();
    Controller()->m_score = 500;
    Controller()->m_starRate = 2;
    Result()->Enable(true);
    const auto& stars = Result()->m_listStar;
    EXPECT_TRUE(stars[0]->gameObject()->activeSelf());
    EXPECT_TRUE(stars[1]->gameObject()->activeSelf());
    EXPECT_FALSE(stars[2]->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(stars[0]->alpha(), 0.0f);
    Seconds(0.52f); // the first has landed, the second is on its way
    EXPECT_NEAR(stars[0]->alpha(), 1.0f, 0.01f);
    EXPECT_NEAR(stars[0]->transform().localScale().x, 1.0f, 0.01f);
    EXPECT_LT(stars[1]->alpha(), 0.5f);
    Seconds(0.3f);
    EXPECT_NEAR(stars[1]->alpha(), 1.0f, 0.01f);
    EXPECT_EQ(Result()->m_tmpScore->text(), "500");
}

TEST_F(VisitTest, ReplayLoadsThePlaySceneAgainAfterAnInterstitial)
{
    StartMenu();
    ASSERT_NE(Row(2), nullptr);
    Row(2)->PlayGame();
    ReachPlayingRun();
    ASSERT_NE(Controller(), nullptr);
    LoseAllLives();
    Frames(2);
    Seconds(4.3f);
    ASSERT_TRUE(Result()->IsShown());
    Seconds(1.0f);
    // A touch, inside a frame: a scene load asked for between frames happens at once. It lands in the gap
    // beside the favourite button, which does nothing and yields its margin to the replay.
    engine::GameObject* page = Result()->gameObject();
    TapBeside(VoskHelper::FindChildRecursive<engine::ui::Button>(page, "ButtonFavorite"), {-5.0f, 0.0f});
    EXPECT_EQ(TraceCount({"\"click\"", "\"ButtonReplay\""}), 1u);
    Frames(2);
    EXPECT_TRUE(AdNetwork().IsPageOpen());
    ASSERT_TRUE(RunUntil([&] { return TraceCount({"\"scene\"", "GamePlay"}) == 2 && Controller(); }, 30));
    EXPECT_EQ(TraceCount({"\"page\"", "\"result\"", "\"enabled\":false"}), 1u);
    EXPECT_EQ(Controller()->m_gameState, SnowGamePlayManager::GameState::LOADING);
    EXPECT_EQ(SceneName(), "GamePlay");
    EXPECT_EQ(Saved().m_songIndex, 2);
}

TEST_F(VisitTest, AReviveVideoClosedEarlyLeavesTheCountdownToEndTheRun)
{
    StartMenu();
    Row(1)->PlayGame();
    ReachPlayingRun();
    ASSERT_NE(Controller(), nullptr);
    LoseAllLives();
    Frames(2);
    ASSERT_TRUE(Revive()->IsShown());
    Seconds(1.0f); // the button pops in after half a second
    Tap(Revive()->GetComponentInChildren<engine::ui::Button>());
    Frames(3);
    ASSERT_TRUE(AdNetwork().IsVideoPlaying());
    Seconds(1.0f);
    AdNetwork().Close();
    Frames(2);
    EXPECT_TRUE(Revive()->IsShown()) << "nothing changes on a failed video";
    EXPECT_EQ(Controller()->m_lives, 0);
    Seconds(3.2f);
    EXPECT_TRUE(Revive()->m_isTimeout);
    EXPECT_EQ(Controller()->m_gameState, SnowGamePlayManager::GameState::GAMEOVER);
    EXPECT_TRUE(Result()->IsShown());
}

TEST_F(VisitTest, TheResultPagesNextSongDownloadsItsPreviewAndLeavesTheRunsSeason)
{
    StartMenu();
    Saved().m_listSongDataSave[2].m_isUnlock = true; // the next locked song is then the 4th, a winter one
    Row(1)->PlayGame();
    ReachPlayingRun();
    LoseAllLives();
    Frames(2);
    Seconds(4.3f);
    ASSERT_TRUE(Result()->IsShown());
    Seconds(1.5f);
    SongInfoUIElement* next = Result()->m_nextSong;
    ASSERT_EQ(next->m_id, 4);
    Tap(next->m_btnPreview);
    EXPECT_EQ(next->m_tmpDownloading->text(), "Downloading...");
    ASSERT_TRUE(RunUntil([] { return SongDataFactory::Instance()->GetSongDataByID(4)->m_audioClip != nullptr; }));
    Frames(2);
    EXPECT_FALSE(Shown(next->m_tmpDownloading)) << "the row follows its download on the result page too";
    EXPECT_EQ(MapData::CurrentSeason(), MapData::TypeRoad::Summer);

    // The replay runs on the road of the song played. A touch, inside a frame: a scene load asked for
    // between frames happens at once, under the button still handling the click.
    Tap(VoskHelper::FindChildRecursive<engine::ui::Button>(Result()->gameObject(), "ButtonReplay"));
    ASSERT_TRUE(RunUntil([&] { return TraceCount({"\"scene\"", "GamePlay"}) == 2 && Controller(); }, 60));
    Frames(2);
    EXPECT_EQ(MapData::CurrentSeason(), MapData::TypeRoad::Summer);
}
