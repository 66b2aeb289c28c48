#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/VoskHelper.h"
#include "game/MapData.h"
#include "game/RunPause.h"
#include "game/SnowGamePlayManager.h"
#include "game/hud/UIManager.h"
#include "screens/menu/RowDifficulty.h"
#include "screens/play/UIGameComplete.h"
#include "screens/play/UIPause.h"
#include "screens/play/UIRevive.h"
#include "screens/shared/UILoading.h"
#include "screens/shared/UIWaiting.h"
#include "screens/shared/UiFactory.h"
#include "songs/DifficultyProgress.h"
#include "tests/engine/web/LocalHttpServer.h"
#include "tests/screens/ScreensTestSupport.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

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
    /// Song 1 is played, its lives are lost and the revive is let run out: the result page has popped in.
    void ReachResultWithoutARevive()
    {
        Row(1)->PlayGame();
        ReachPlayingRun();
        LoseAllLives();
        Frames(2);
        Seconds(4.3f);
        ASSERT_TRUE(Result()->IsShown());
        Seconds(1.5f); // past the next-song row's pop-in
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
    EXPECT_EQ(Result()->m_tmpHeading->text(), "Out of Lives") << "the song did not end: the lives did";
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

// The difficulty chosen on the row is the band the run plays, and its result is that difficulty's.
TEST_F(VisitTest, TheRowsDifficultyIsTheBandTheRunPlaysAndItsResultIsKeptForIt)
{
    using Nuvari::Data::Difficulty;
    StartMenu();
    Tap(Row(1)->GetComponent<RowDifficulty>()->m_btnDifficulty);
    Tap(Row(1)->GetComponent<RowDifficulty>()->m_btnDifficulty);
    ASSERT_EQ(DifficultyProgress::Chosen("SunnyShores_01"), Difficulty::Advanced);
    Row(1)->PlayGame();
    ReachPlayingRun();
    // The shipped chart's Advanced band (spindle-chart bands assets/songs/SunnyShores_01.bin).
    EXPECT_EQ(Controller()->m_nodeData.size(), 149u);
    Controller()->m_score = 600;
    Controller()->m_gameState = SnowGamePlayManager::GameState::GAMEOVER;
    ASSERT_TRUE(RunUntil([] { return Result()->IsShown(); }, 120));
    EXPECT_EQ(DifficultyProgress::ResultOf("SunnyShores_01", Difficulty::Advanced).m_bestScore, 600);
    EXPECT_EQ(UserDataManager::Instance()->GetSongDataSaveByID(1)->m_bestScore, 0) << "Easy's best stays";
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
    EXPECT_EQ(Result()->m_tmpHeading->text(), "Song Complete!");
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

TEST_F(VisitTest, AReviveVideoThatFailsLeavesTheCountdownToEndTheRun)
{
    const auto config = AdNetworkConfig::Parse("fill=0"); // no video, and no interstitial for it
    ASSERT_TRUE(config) << config.ErrorText();
    LocalAdNetwork::Configure(*config);
    StartMenu();
    Row(1)->PlayGame();
    ReachPlayingRun();
    ASSERT_NE(Controller(), nullptr);
    LoseAllLives();
    Frames(2);
    ASSERT_TRUE(Revive()->IsShown());
    Seconds(1.0f); // the button pops in after half a second
    Tap(Revive()->GetComponentInChildren<engine::ui::Button>());
    ASSERT_TRUE(RunUntil([&] { return Logged("Ads reward fail"); }, 300));
    EXPECT_FALSE(AdNetwork().IsPageOpen());
    EXPECT_TRUE(Revive()->IsShown()) << "nothing changes on a failed video";
    EXPECT_EQ(Controller()->m_lives, 0);
    ASSERT_TRUE(RunUntil([] { return Revive()->m_isTimeout; }, 300));
    EXPECT_EQ(Controller()->m_gameState, SnowGamePlayManager::GameState::GAMEOVER);
    EXPECT_TRUE(Result()->IsShown());
}

TEST_F(VisitTest, TheResultPagesNextSongDownloadsItsPreviewAndLeavesTheRunsSeason)
{
    StartMenu();
    Saved().m_listSongDataSave[2].m_isUnlock = true; // the next locked song is then the 4th, a winter one
    ReachResultWithoutARevive();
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

TEST_F(VisitTest, TheHudsButtonsTakeTouchesWithinTheirMarginsAndNotBeyond)
{
    StartMenu();
    Row(1)->PlayGame();
    ReachPlayingRun();
    Seconds(1.0f);
    auto* home = UIManager::Instance()->m_btnMenu;
    const float margin = UiFactory::TouchMargin(home->GetComponent<engine::ui::RectTransform>()->sizeDelta());
    TapBeside(home, {0, -(margin + 15.0f)});
    Frames(10);
    EXPECT_EQ(SceneName(), "GamePlay") << "beyond the margin";
    TapBeside(home, {0, -(margin - 10.0f)});
    EXPECT_TRUE(RunUntil([] { return SceneName() == "Menu"; }, 60)) << "within the margin";
}

TEST_F(VisitTest, WithEverySongUnlockedTheResultPagesNextSongRowStaysShownWithWhatItShowed)
{
    StartMenu();
    for (SongDataSave& saved : Saved().m_listSongDataSave) saved.m_isUnlock = true;
    ReachResultWithoutARevive();
    const SongInfoUIElement* next = Result()->m_nextSong;
    EXPECT_EQ(next->m_id, 0) << "no locked song ever filled it";
    EXPECT_TRUE(next->gameObject()->activeInHierarchy());
    EXPECT_FLOAT_EQ(next->transform().localScale().x, 1.0f);
    EXPECT_EQ(next->m_tmpName->text(), "");
    for (const engine::ui::Button* action : {next->m_btnPlay, next->m_btnGemUnlock, next->m_btnVideoUnlock})
        EXPECT_FALSE(action->gameObject()->activeSelf()) << "nothing to play or unlock on the empty row";
}

namespace
{
/// The play scene's loading page over a song server on 127.0.0.1: the chart is served, or refused with 404
/// while `chartMissing` holds, after `chartDelay` when set; the audio comes whole, or in eight pieces a quarter of a
/// second apart whose second half waits until `audioReleased`.
class LoadingPageTest : public VisitTest
{
protected:
    LoadingPageTest()
    {
        const std::string songs = std::string(SPINDLE_SOURCE_DIR) + "/assets/songs/";
        mp3 = Read(songs + "SunnyShores_01.mp3");
        chart = Read(songs + "SunnyShores_01.bin");
        server.Routes().Get("/SunnyShores_01.mp3", [this](const httplib::Request&, httplib::Response& res) {
            if (!slowAudio) return res.set_content(mp3, "audio/mpeg");
            res.set_content_provider(
                mp3.size(), "audio/mpeg", [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(250));
                    if (offset >= mp3.size() / 2 && !audioReleased) return true;
                    return sink.write(mp3.data() + offset, std::min(mp3.size() - offset, mp3.size() / 8 + 1));
                });
        });
        server.Routes().Get("/SunnyShores_01.bin", [this](const httplib::Request&, httplib::Response& res) {
            ++chartGets;
            std::this_thread::sleep_for(chartDelay.load());
            if (chartMissing)
                res.status = 404;
            else
                res.set_content(chart, "application/octet-stream");
        });
        server.Start();
        EXPECT_TRUE(SongServer::Set(server.Url("")));
    }

    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static UILoading* Loading() { return ScreenPage::GetMenu<UILoading>(); }
    static std::string Status() { return Loading()->m_tmpStatus->text(); }

    std::string mp3;
    std::string chart;
    std::atomic<bool> slowAudio{false};
    std::atomic<bool> audioReleased{false};
    std::atomic<bool> chartMissing{false};
    std::atomic<std::chrono::milliseconds> chartDelay{std::chrono::milliseconds(0)};
    std::atomic<int> chartGets{0};
    LocalHttpServer server;
};
} // namespace

TEST_F(LoadingPageTest, ASlowDownloadShowsItsProgressAndNoFailure)
{
    slowAudio = true;
    StartMenu();
    Row(1)->PlayGame();
    ASSERT_TRUE(RunUntil([] { return SceneName() == "GamePlay" && Loading() && Loading()->IsShown(); }));
    // Well past the page's two-second wait, the download is still arriving: the page follows it.
    float seen = 0.0f;
    bool checkedLate = false;
    const float loadedAt = engine::Time::time();
    ASSERT_TRUE(RunUntil([&] {
        const SongDownloadState state = SongDataFactory::Instance()->GetDownloadState(1);
        if (!state.IsDownloading()) return true;
        EXPECT_EQ(Status(), "Downloading...");
        EXPECT_FALSE(Shown(Loading()->m_btnHome));
        EXPECT_GE(Loading()->Progress(), seen);
        seen = Loading()->Progress();
        checkedLate = checkedLate || engine::Time::time() - loadedAt > 3.0f;
        audioReleased = checkedLate;
        return false;
    }));
    EXPECT_TRUE(checkedLate) << "the download outlasted the page's wait";
    EXPECT_GT(seen, 0.3f);
    ReachPlayingRun();
}

TEST_F(LoadingPageTest, AChartThatKeepsTheServerBusyForASecondIsWaitedForAndNotTriedAgain)
{
    // Frames run far faster than real time here unless something paces them, as a loaded machine's
    // worker would be outrun: a second of silence must not count as a stalled download.
    chartDelay = std::chrono::milliseconds(1000);
    StartMenu();
    Row(1)->PlayGame();
    ReachPlayingRun();
    EXPECT_EQ(chartGets, 1);
    EXPECT_FALSE(Logged("failed (attempt"));
}

TEST_F(LoadingPageTest, ARetryIsAnnouncedOnlyWhileItRunsAndAFailedChartPlaysOnceTheServerIsHealthy)
{
    chartMissing = true;
    StartMenu();
    Row(1)->PlayGame();
    ASSERT_TRUE(RunUntil([] { return SceneName() == "GamePlay" && Loading() && Loading()->IsShown(); }));
    int retriesSeen = 0;
    bool wasRetrying = false; // the page reads the state during the frame, before the downloads move on
    ASSERT_TRUE(RunUntil([&] {
        const SongDownloadState state = SongDataFactory::Instance()->GetDownloadState(1);
        const bool retrying = state.IsDownloading() && state.m_isRetrying;
        if (Status() == UILoading::RETRYING_TEXT)
        {
            EXPECT_TRUE(retrying || wasRetrying) << "a retry that really happens";
            ++retriesSeen;
        }
        wasRetrying = retrying;
        return Shown(Loading()->m_btnHome);
    }));
    EXPECT_GT(retriesSeen, 0);
    EXPECT_EQ(Status(), SnowGamePlayManager::LOAD_FAILED_MESSAGE);
    EXPECT_EQ(chartGets, 4 * (1 + UILoading::PAGE_RETRIES)) << "four attempts a try";

    // Back in the menu with a healthy server, the song plays: only its chart was missing.
    chartMissing = false;
    Loading()->Click("ButtonHome");
    ASSERT_TRUE(RunUntil([] { return SceneName() == "Menu" && Menu() && Row(1); }));
    Row(1)->PlayGame();
    ReachPlayingRun();
}

TEST_F(LoadingPageTest, ASongWithItsAudioCachedButNoChartGetsTheChartWhenPlayed)
{
    std::filesystem::create_directories(temp / "data");
    std::ofstream(temp / "data/SunnyShores_01.mp3", std::ios::binary) << mp3;
    StartMenu();
    ASSERT_TRUE(RunUntil([] { return SongDataFactory::Instance()->GetSongDataByID(1)->m_audioClip != nullptr; }));
    Row(1)->PlayGame();
    ReachPlayingRun();
    EXPECT_EQ(chartGets, 1);
}

TEST_F(VisitTest, ThePausePageHoldsTheRunAndItsButtonsResumeRestartAndGoHome)
{
    using GameState = SnowGamePlayManager::GameState;
    const auto escape = [this] {
        backend.PressKey(engine::KeyCode::Escape);
        Frames(2);
    };
    const auto pause = [] { return ScreenPage::GetMenu<UIPause>(); };
    StartMenu();
    Row(1)->PlayGame();
    ReachPlayingRun();
    Seconds(2.0f);
    escape();
    ASSERT_EQ(Controller()->m_gameState, GameState::PAUSE);
    ASSERT_TRUE(pause()->IsShown());
    const float clock = Controller()->m_timePlay;
    Seconds(1.0f);
    EXPECT_EQ(Controller()->m_timePlay, clock);

    // Back on the pause page: 3-2-1 in place of its buttons, then the run goes on.
    escape();
    EXPECT_TRUE(Shown(pause()->m_countdown));
    EXPECT_EQ(pause()->m_countdown->text(), "3");
    EXPECT_FALSE(pause()->m_buttons->activeInHierarchy());
    Seconds(3.1f);
    EXPECT_EQ(Controller()->m_gameState, GameState::PLAYING);
    EXPECT_GT(Controller()->m_timePlay, clock);
    // Escape with a page open over the run belongs to that page.
    ScreenPage::GetMenu<UIWaiting>()->Enable(true);
    Seconds(0.6f);
    escape();
    EXPECT_EQ(Controller()->m_gameState, GameState::PLAYING);
    ScreenPage::GetMenu<UIWaiting>()->Enable(false);
    Seconds(0.6f);

    escape();
    ASSERT_EQ(Controller()->m_gameState, GameState::PAUSE);
    Seconds(0.5f);
    ASSERT_TRUE(pause()->Click("ButtonRestart"));
    ASSERT_TRUE(RunUntil([&] { return TraceCount({"\"scene\"", "GamePlay"}) == 2 && Controller(); }, 120));
    EXPECT_EQ(Controller()->m_gameState, GameState::LOADING);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    ReachPlayingRun();
    escape();
    Seconds(0.5f);
    Tap(pause()->m_buttons->GetComponentInChildren<engine::ui::Button>()); // "ButtonResume", the first
    Seconds(3.1f);
    EXPECT_EQ(Controller()->m_gameState, GameState::PLAYING);
    escape();
    Seconds(0.5f);
    ASSERT_TRUE(pause()->Click("ButtonHome"));
    ASSERT_TRUE(RunUntil([] { return SceneName() == "Menu"; }, 120));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// Two quick presses of Escape or Start: the second one does what it would do once the pause page has faded,
// in or out; a press is not lost to the fade.
TEST_F(VisitTest, APressWhileThePausePageFadesActsAsItWillOnceTheFadeEnds)
{
    using GameState = SnowGamePlayManager::GameState;
    StartMenu();
    Row(1)->PlayGame();
    ReachPlayingRun();
    const struct
    {
        const char* key;
        std::function<void(engine::HeadlessBackend&)> press;
    } keys[] = {
        {"Escape", [](engine::HeadlessBackend& b) { b.PressKey(engine::KeyCode::Escape); }},
        {"Start", [](engine::HeadlessBackend& b) { b.PressPadButton(engine::PadButton::Start); }},
    };
    for (const auto& key : keys)
    {
        SCOPED_TRACE(key.key);
        Controller()->m_lives = 5; // the run goes on whatever comes
        key.press(backend);
        Frames(2); // the run stops at the end of the press's frame; the page starts to fade in
        ASSERT_EQ(Controller()->m_gameState, GameState::PAUSE);
        ASSERT_LT(ScreenPage::GetMenu<UIPause>()->TransitionFactor(), 0.9f);
        key.press(backend);
        Frames(1);
        EXPECT_TRUE(RunPause::Current()->IsResuming()) << "resumes while the page fades in";
        ASSERT_TRUE(RunUntil([&] { return Controller()->m_gameState == GameState::PLAYING; }, 400));
        ASSERT_GT(ScreenPage::GetMenu<UIPause>()->TransitionFactor(), 0.9f) << "the page fades out";
        key.press(backend);
        Frames(2);
        EXPECT_EQ(Controller()->m_gameState, GameState::PAUSE) << "pauses while the page fades out";
        EXPECT_TRUE(ScreenPage::GetMenu<UIPause>()->IsShown());
        ASSERT_TRUE(ScreenPage::GetMenu<UIPause>()->Click("ButtonResume"));
        ASSERT_TRUE(RunUntil([&] { return Controller()->m_gameState == GameState::PLAYING; }, 400));
        Seconds(1.0f);
    }
}
