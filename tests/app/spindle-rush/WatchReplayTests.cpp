// Runs played through the menu are recorded, and their replays watched in the game's own play scene go as
// the runs went, at every speed and through pauses, and save, pay and show nothing.
#include "ads/network/LocalAdPage.h"
#include "app/spindle-rush/WindowReplays.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/VoskHelper.h"
#include "game/SnowGamePlayManager.h"
#include "mymusic/ChosenSong.h"
#include "mymusic/SongImport.h"
#include "options/OptionsStore.h"
#include "replay/ReplayStore.h"
#include "screens/play/UIGameComplete.h"
#include "screens/play/UIRevive.h"
#include "screens/scene/GlobalLoader.h"
#include "screens/scene/ReplayMark.h"
#include "screens/scene/ReplayWatch.h"
#include "screens/shared/UILoading.h"
#include "tests/app/spindle-rush/RunLines.h"
#include "tests/audiochart/SongFixture.h"
#include "tests/screens/ScreensTestSupport.h"

#include <filesystem>
#include <sndfile.h>

namespace
{
namespace fs = std::filesystem;

/// The menu's session over a headless screen, with the replays of the window: its runs recorded, its
/// replays watched against a wall clock that moves a sixtieth of a second with each frame, as a window's
/// display would, and with each wait.
class WatchReplayTest : public ::testing::Test
{
protected:
    WatchReplayTest()
        : backend(
              {.width = 720, .height = 1280, .paceWhile = [] { return engine::WebRequest::RunningTransfers() > 0; }}),
          session(backend), replays(session, WindowReplays::Pace::WallClock), audio(engine::Audio::Mixer()),
          engine(session)
    {
        engine::DataFolder::Set(temp / "data");
        engine::PlayerPrefs::Open(engine::DataFolder::Get());
        PlatformLog::SetEchoToStandardError(false);
        PlatformLog::SetSink([this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
        RunTrace::SetObserver([this](const std::string& line) { trace.push_back(line); });
        engine::EngineSystems::Register(&audio);
        if (auto started = engine.Start(); !started) ADD_FAILURE() << started.ErrorText();
        replays.SetWall({.now = [this] { return wall; },
                         .waitUntil =
                             [this](ReplayWall::Clock::time_point until) {
                                 wall = std::max(wall, until);
                                 ++waits;
                             }});
    }
    ~WatchReplayTest() override { engine::EngineSystems::Unregister(&audio); }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            wall += std::chrono::microseconds(16667);
            engine.RunFrame();
        }
    }
    bool RunUntil(const std::function<bool()>& done, int limit = 6000)
    {
        for (int i = 0; i < limit; ++i)
        {
            if (done()) return true;
            if (engine::WebRequest::RunningTransfers() > 0)
                engine::WebRequest::WaitForWorker(std::chrono::milliseconds(2));
            Frames(1);
        }
        return done();
    }
    /// Runs until `done` once each save started so far has finished: the replay is written on a worker,
    /// which headless frames (not paced) may outrun by far, so it is waited for rather than counted in frames.
    bool RunUntilSaved(const std::function<bool()>& done)
    {
        return RunUntil(
            [this, &done] {
                replays.WaitForSaves();
                return done();
            },
            600);
    }
    void Tap(engine::Component* widget)
    {
        engine::ui::Canvas::ForceUpdateCanvases();
        const auto corners = widget->GetComponent<engine::ui::RectTransform>()->GetWorldCorners();
        const engine::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        Pointer(engine::ScriptedEvent::Kind::PointerDown, centre, 1);
        Pointer(engine::ScriptedEvent::Kind::PointerUp, centre, 1);
    }
    void StartMenu()
    {
        Scenes::StartAtMenu();
        replays.Register();
        engine::GameObject* tracker = engine::GameObject::Create("UserPropertiesTracker");
        engine::DontDestroyOnLoad(tracker);
        tracker->AddComponent<UserPropertiesTracker>();
        Nuvari::Utils::AdHelper::Instance()->Initialize("", nullptr);
        Frames(3);
        ASSERT_TRUE(RunUntil([] { return SongDataFactory::Instance()->m_isLoadDone; }));
    }
    static SnowGamePlayManager* Controller() { return SnowGamePlayManager::Instance(); }
    static bool LoadingGone()
    {
        const UILoading* loading = ScreenPage::GetMenu<UILoading>();
        return Controller() && loading && !loading->IsShown();
    }
    void Pointer(engine::ScriptedEvent::Kind kind, engine::Vector2 at, int frames = 2)
    {
        engine::ScriptedEvent event;
        event.kind = kind;
        event.position = at;
        backend.Inject(event);
        Frames(frames);
    }
    /// Song 2 from its row, with a pause by Escape and one by the window losing its focus, then a finger
    /// held far off the lanes until every life is gone and the revive page runs out. Returns the replay kept.
    std::string PlayARunWithMissesAndPauses()
    {
        ScreenPage::GetMenu<MainMenu>()->GetSongInfoUIElement(2)->PlayGame();
        EXPECT_TRUE(RunUntil(LoadingGone));
        Pointer(engine::ScriptedEvent::Kind::PointerDown, {360, 400});
        Pointer(engine::ScriptedEvent::Kind::PointerUp, {360, 400}, 300);
        backend.PressKey(engine::KeyCode::Escape);
        Frames(40);
        backend.PressKey(engine::KeyCode::Escape); // the pause page's back key: 3-2-1, then on
        Frames(240);
        engine::ScriptedEvent focus;
        focus.kind = engine::ScriptedEvent::Kind::Focus;
        focus.focused = false;
        backend.Inject(focus);
        Frames(20);
        focus.focused = true;
        backend.Inject(focus);
        Frames(20);
        backend.PressKey(engine::KeyCode::Escape);
        Frames(240);
        Pointer(engine::ScriptedEvent::Kind::PointerDown, {10, 400});
        EXPECT_TRUE(RunUntil([] { return Controller() && Controller()->tempOver; }));
        Pointer(engine::ScriptedEvent::Kind::PointerUp, {10, 400});
        EXPECT_TRUE(RunUntilSaved([this] { return !KeptReplays().empty(); })) << "the run's replay is kept\n" << Log();
        const auto kept = KeptReplays();
        return kept.empty() ? std::string() : kept.front();
    }
    std::string Log() const
    {
        std::string all;
        for (const std::string& line : log) all += line + "\n";
        return all;
    }
    std::vector<std::string> KeptReplays() const
    {
        std::vector<std::string> files;
        std::error_code error;
        for (const auto& item : fs::directory_iterator(temp / (std::string("data/") + ReplayStore::FOLDER), error))
            if (item.path().extension() == ".srr") files.push_back(item.path());
        return files;
    }
    /// Watches `file` from the menu until its run's result shows; `during` runs at each frame of the run.
    void Watch(const std::string& file, const std::function<void(int)>& during = {})
    {
        trace.clear();
        const auto watched = ReplayWatch::Watch(file);
        ASSERT_TRUE(watched) << watched.ErrorText();
        int frame = 0;
        ASSERT_TRUE(RunUntil([&] {
            if (during && Controller()) during(frame++);
            return replays.WatchedRunEnded();
        }));
    }
    void BackToMenu()
    {
        ASSERT_TRUE(RunUntil(
            [] { return ScreenPage::GetMenu<UIGameComplete>() && ScreenPage::GetMenu<UIGameComplete>()->IsShown(); }));
        Frames(90);
        ScreenPage::GetMenu<UIGameComplete>()->Click("ButtonHome");
        ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene()->name() == "Menu"; }));
        // Home after a played run may bring an interstitial, which the player closes.
        if (RunUntil([] { return LocalAdNetwork::Instance()->IsPageOpen(); }, 300))
        {
            Frames(30);
            Tap(VoskHelper::FindChildRecursive<engine::ui::Button>(LocalAdNetwork::Instance()->Page()->gameObject(),
                                                                   "ButtonClose"));
        }
        ASSERT_TRUE(RunUntil([] { return !AdsHandle::IsAdvertisementUnderWay(); }, 600));
    }

    TempFolder temp;
    std::vector<std::string> trace;
    std::vector<std::string> log;
    ReplayWall::Clock::time_point wall{};
    int waits = 0;
    ProcessStateGuard state;
    engine::HeadlessBackend backend;
    SessionBackend session;
    WindowReplays replays;
    engine::NullAudioDevice audio;
    engine::Engine engine;
};
} // namespace

TEST_F(WatchReplayTest, AWatchedReplayGoesAsTheRunWentAtEverySpeedAndThroughItsPauses)
{
    StartMenu();
    trace.clear();
    const std::string file = PlayARunWithMissesAndPauses();
    ASSERT_FALSE(file.empty());
    const std::vector<std::string> played = RunLines(trace);
    ASSERT_GT(played.size(), 20u);
    ASSERT_NE(played.back().find(R"("event":"end")"), std::string::npos);
    BackToMenu();

    struct Case
    {
        const char* name;
        engine::KeyCode speedKey;
        int pauseAt;  // a frame of the run at which the watcher pauses for a while, or -1
        bool byFocus; // paused by the window losing the focus rather than by P
    };
    for (const Case& c :
         {Case{"1x", engine::KeyCode::Alpha2, -1, false}, Case{"2x", engine::KeyCode::Alpha3, -1, false},
          Case{"0.5x", engine::KeyCode::Alpha1, -1, false}, Case{"1x, paused", engine::KeyCode::Alpha2, 400, false},
          Case{"1x, paused by the focus", engine::KeyCode::Alpha2, 400, true}})
    {
        const int waitsBefore = waits;
        Watch(file, [&](int frame) {
            if (frame == 1) replays.PressWatcherKey(c.speedKey);
            if (frame == c.pauseAt && c.byFocus)
            {
                engine::ScriptedEvent away;
                away.kind = engine::ScriptedEvent::Kind::Focus;
                away.focused = false;
                backend.Inject(away);
            }
            else if (frame == c.pauseAt)
                replays.PressWatcherKey(engine::KeyCode::P);
            // The watcher's key that goes on, waiting for the first picture of the paused replay.
            if (frame == c.pauseAt + (c.byFocus ? 1 : 0)) backend.PressKey(engine::KeyCode::P);
        });
        const std::vector<std::string> watched = RunLines(trace);
        EXPECT_EQ(watched, played) << c.name << FirstDifference(watched, played);
        EXPECT_EQ(replays.WatchedScore(), Controller()->m_score) << c.name;
        if (c.speedKey == engine::KeyCode::Alpha1) EXPECT_GT(waits - waitsBefore, 1000) << "0.5x waits each frame";
        if (c.speedKey == engine::KeyCode::Alpha3) EXPECT_EQ(waits, waitsBefore) << "2x catches up, never waits";
        if (c.pauseAt >= 0) EXPECT_GT(waits, waitsBefore) << c.name << ": the replay stood still a while";
        BackToMenu();
    }
}

TEST_F(WatchReplayTest, WatchingSavesNothingPaysNothingAndShowsNoAdvertising)
{
    StartMenu();
    const std::string file = PlayARunWithMissesAndPauses();
    ASSERT_FALSE(file.empty());
    BackToMenu();
    Frames(300); // the interstitial after the run has come and gone
    const std::string document = engine::PlayerPrefs::GetString(UserDataManager::Instance()->KEY_SAVE, "");
    const int gems = UserDataManager::Instance()->m_userData->m_gem;
    const std::vector<std::string> keptBefore = KeptReplays();
    ASSERT_FALSE(document.empty());

    Watch(file);
    const UIGameComplete* result = ScreenPage::GetMenu<UIGameComplete>();
    ASSERT_TRUE(RunUntil([result] { return result->IsShown(); }));
    EXPECT_FALSE(result->m_nextSong->gameObject()->activeInHierarchy()) << "no song to pay for";
    EXPECT_NE(ReplayMark::Words(1.0, false).find("Replay"), std::string::npos);
    BackToMenu(); // home leaves the watched run as it leaves a played one
    Frames(300);

    EXPECT_EQ(engine::PlayerPrefs::GetString(UserDataManager::Instance()->KEY_SAVE, ""), document);
    EXPECT_EQ(UserDataManager::Instance()->m_userData->m_gem, gems);
    EXPECT_EQ(KeptReplays(), keptBefore) << "a watched run is not recorded again";
    for (const std::string& line : trace)
        EXPECT_TRUE(line.find(R"("step":"request")") == std::string::npos &&
                    line.find(R"("step":"show")") == std::string::npos &&
                    line.find(R"("step":"open")") == std::string::npos)
            << line;
    EXPECT_FALSE(ReplayWatch::IsWatching());

    // M leaves a replay midway for the menu, and the recorded run stops reaching the game at once.
    trace.clear();
    ASSERT_TRUE(ReplayWatch::Watch(file));
    ASSERT_TRUE(
        RunUntil([] { return Controller() && Controller()->m_gameState == SnowGamePlayManager::GameState::PLAYING; }));
    replays.PressWatcherKey(engine::KeyCode::M);
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene()->name() == "Menu"; }, 600));
    Frames(60);
    EXPECT_FALSE(ReplayWatch::IsWatching());
    EXPECT_EQ(session.Watched(), nullptr);
    EXPECT_EQ(engine::PlayerPrefs::GetString(UserDataManager::Instance()->KEY_SAVE, ""), document);
}

TEST_F(WatchReplayTest, ARunRevivedByAVideoReplaysAsItWentWithoutShowingTheVideo)
{
    StartMenu();
    Frames(300); // the network's rewarded video has loaded
    trace.clear();
    ScreenPage::GetMenu<MainMenu>()->GetSongInfoUIElement(2)->PlayGame();
    ASSERT_TRUE(RunUntil(LoadingGone));
    Pointer(engine::ScriptedEvent::Kind::PointerDown, {360, 400});
    Pointer(engine::ScriptedEvent::Kind::PointerUp, {360, 400});
    Pointer(engine::ScriptedEvent::Kind::PointerDown, {10, 400});
    const UIRevive* revive = ScreenPage::GetMenu<UIRevive>();
    ASSERT_TRUE(RunUntil([revive] { return revive->IsShown(); }));
    Pointer(engine::ScriptedEvent::Kind::PointerUp, {10, 400}, 45);
    Tap(VoskHelper::FindChildRecursive<engine::ui::Button>(revive->gameObject(), "ButtonRevive"));
    LocalAdNetwork& network = *LocalAdNetwork::Instance();
    ASSERT_TRUE(RunUntil([&network] { return network.IsPageOpen() && !network.IsVideoPlaying(); }));
    Frames(20);
    Tap(VoskHelper::FindChildRecursive<engine::ui::Button>(network.Page()->gameObject(), "ButtonClose"));
    ASSERT_TRUE(RunUntil([] { return Controller()->m_gameState == SnowGamePlayManager::GameState::PLAYING; }));
    Pointer(engine::ScriptedEvent::Kind::PointerDown, {10, 400});
    ASSERT_TRUE(RunUntil([] { return Controller()->tempOver; }));
    Pointer(engine::ScriptedEvent::Kind::PointerUp, {10, 400});
    ASSERT_TRUE(RunUntilSaved([this] { return !KeptReplays().empty(); }));
    const std::vector<std::string> played = RunLines(trace);
    ASSERT_GT(
        std::count_if(played.begin(), played.end(),
                      [](const std::string& line) { return line.find(R"("page":"revive")") != std::string::npos; }),
        2)
        << "the revive page opened twice";
    BackToMenu();

    bool videoShown = false;
    Watch(KeptReplays().front(), [&](int) { videoShown = videoShown || network.IsPageOpen(); });
    const std::vector<std::string> watched = RunLines(trace);
    EXPECT_EQ(watched, played) << FirstDifference(watched, played);
    EXPECT_FALSE(videoShown) << "the recorded reward stands in for the video";
}

TEST_F(WatchReplayTest, ARunStartedUnderAnInterstitialReplaysAsItWent)
{
    StartMenu();
    const std::string first = PlayARunWithMissesAndPauses();
    // The result page's replay button asks for an interstitial, which covers the next run until the player
    // closes it: its close button sits where the HUD's restart button is.
    ASSERT_TRUE(RunUntil([] { return ScreenPage::GetMenu<UIGameComplete>()->IsShown(); }));
    Frames(90);
    trace.clear();
    ScreenPage::GetMenu<UIGameComplete>()->Click("ButtonReplay");
    LocalAdNetwork& network = *LocalAdNetwork::Instance();
    ASSERT_TRUE(RunUntil([&network] { return LoadingGone() && network.IsPageOpen(); }, 600));
    Frames(30);
    Tap(VoskHelper::FindChildRecursive<engine::ui::Button>(network.Page()->gameObject(), "ButtonClose"));
    Frames(30);
    ASSERT_FALSE(network.IsPageOpen());
    Pointer(engine::ScriptedEvent::Kind::PointerDown, {360, 400});
    Pointer(engine::ScriptedEvent::Kind::PointerUp, {360, 400});
    Pointer(engine::ScriptedEvent::Kind::PointerDown, {10, 400});
    ASSERT_TRUE(RunUntil([] { return Controller() && Controller()->tempOver; }));
    Pointer(engine::ScriptedEvent::Kind::PointerUp, {10, 400});
    ASSERT_TRUE(RunUntilSaved([this] { return KeptReplays().size() == 2; }));
    const std::vector<std::string> played = RunLines(trace);
    BackToMenu();

    const std::vector<std::string> kept = KeptReplays();
    Watch(kept.front() == first ? kept.back() : kept.front());
    const std::vector<std::string> watched = RunLines(trace);
    EXPECT_EQ(watched, played) << FirstDifference(watched, played);
}

TEST_F(WatchReplayTest, ARunIsWatchedWithItsPlayersOffsetWhileTheWatchersOwnOptionsStayTheirs)
{
    StartMenu();
    // The recording player hears the song 120 ms late; the watcher has no offset, and their options are saved
    // during the watch (as moving the window saves them).
    OptionsStore::Get().m_audioOffsetMs = 120;
    trace.clear();
    const std::string file = PlayARunWithMissesAndPauses();
    ASSERT_FALSE(file.empty());
    const std::vector<std::string> played = RunLines(trace);
    BackToMenu();
    OptionsStore::Get().m_audioOffsetMs = 0;
    ASSERT_TRUE(OptionsStore::Save());

    Watch(file, [](int frame) {
        if (frame == 200) EXPECT_TRUE(OptionsStore::Save());
    });
    const std::vector<std::string> watched = RunLines(trace);
    EXPECT_EQ(watched, played) << FirstDifference(watched, played);
    EXPECT_EQ(OptionsStore::Get().m_audioOffsetMs, 0);
    EXPECT_NE(engine::PlayerPrefs::GetString(OptionsStore::KEY, "").find(R"("m_audioOffsetMs":0)"), std::string::npos)
        << engine::PlayerPrefs::GetString(OptionsStore::KEY, "");
}

// A run of a song the player imported is recorded from its row, and its replay plays that song from the data
// folder again as the run went, saving nothing to the imported songs' store.
TEST_F(WatchReplayTest, AnImportedSongsRunIsRecordedAndWatchedAsItWent)
{
    const audiochart_test::FixtureSong song = audiochart_test::MakeFixtureSong();
    ASSERT_TRUE(audiochart_test::WriteAudio(temp / "climb.wav", song.samples, song.sampleRate,
                                            SF_FORMAT_WAV | SF_FORMAT_PCM_16, "Climb", "Tester"));
    mymusic::MyMusicStore store = mymusic::MyMusicStore::Load();
    const auto imported = mymusic::ImportSong(temp / "climb.wav", engine::DataFolder::Get(), store);
    ASSERT_TRUE(imported) << imported.ErrorText();
    StartMenu();
    trace.clear();
    mymusic::ChosenSong() = imported->song; // as its row's play button does
    GlobalLoader::Instance()->StartLoadGameScene();
    ASSERT_TRUE(RunUntil(LoadingGone));
    Pointer(engine::ScriptedEvent::Kind::PointerDown, {360, 400});
    Pointer(engine::ScriptedEvent::Kind::PointerUp, {360, 400}, 300);
    Pointer(engine::ScriptedEvent::Kind::PointerDown, {10, 400});
    ASSERT_TRUE(RunUntil([] { return Controller() && Controller()->tempOver; }));
    Pointer(engine::ScriptedEvent::Kind::PointerUp, {10, 400});
    ASSERT_TRUE(RunUntil([this] { return !KeptReplays().empty(); }, 600)) << Log();
    const std::vector<std::string> played = RunLines(trace);
    ASSERT_GT(played.size(), 5u);
    BackToMenu();
    const std::string before = engine::PlayerPrefs::GetString(mymusic::MyMusicStore::KEY_SAVE);

    mymusic::ChosenSong().reset(); // the replays page is reached from the menu
    Watch(KeptReplays().front());
    const std::vector<std::string> watched = RunLines(trace);
    EXPECT_EQ(watched, played) << FirstDifference(watched, played);
    EXPECT_EQ(engine::PlayerPrefs::GetString(mymusic::MyMusicStore::KEY_SAVE), before);
}
