// A run played in a real window (SDL's offscreen driver, its measured clock, the mouse through SDL's events)
// is recorded, and its replay played headless by the executable writes the same run into its trace.
#include "app/spindle-rush/WindowReplays.h"
#include "engine/backends/sdl2/video/SdlBackend.h"
#include "game/SnowGamePlayManager.h"
#include "screens/shared/UILoading.h"
#include "tests/app/spindle-rush/RunLines.h"
#include "tests/screens/ScreensTestSupport.h"
#include "tests/support/ProgramRun.h"

#include <SDL.h>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace
{
namespace fs = std::filesystem;

class WindowRecordingTest : public ::testing::Test
{
protected:
    WindowRecordingTest()
        : session(backend), replays(session, WindowReplays::Pace::WallClock), audio(engine::Audio::Mixer()),
          engine(session, {.title = "test", .width = 540, .height = 960})
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        engine::DataFolder::Set(temp / "data");
        engine::PlayerPrefs::Open(engine::DataFolder::Get());
        PlatformLog::SetEchoToStandardError(false);
        RunTrace::SetObserver([this](const std::string& line) { trace.push_back(line); });
        engine::EngineSystems::Register(&audio);
        const auto started = engine.Start();
        EXPECT_TRUE(started) << started.ErrorText();
    }
    ~WindowRecordingTest() override { engine::EngineSystems::Unregister(&audio); }

    bool RunUntil(const std::function<bool()>& done, int limit)
    {
        for (int i = 0; i < limit && !done(); ++i)
        {
            engine::WebRequest::WaitForWorker(std::chrono::milliseconds(1));
            engine.RunFrame();
        }
        return done();
    }
    /// The left mouse button at a window pixel, through SDL as the player's mouse sends it.
    void Mouse(Uint32 type, int x, int y)
    {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
        for (int i = 0; i < 3; ++i) engine.RunFrame();
    }
    static SnowGamePlayManager* Controller() { return SnowGamePlayManager::Instance(); }

    TempFolder temp;
    std::vector<std::string> trace;
    ProcessStateGuard state;
    engine::sdl2::SdlBackend backend;
    SessionBackend session;
    WindowReplays replays;
    engine::NullAudioDevice audio;
    engine::Engine engine;
};
} // namespace

TEST_F(WindowRecordingTest, ARunPlayedInTheWindowReplaysHeadlessToTheSameTrace)
{
    Scenes::StartAtMenu();
    replays.Register();
    ASSERT_TRUE(RunUntil([] { return SongDataFactory::Instance() && SongDataFactory::Instance()->m_isLoadDone; }, 600));
    ScreenPage::GetMenu<MainMenu>()->GetSongInfoUIElement(2)->PlayGame();
    const auto loaded = [] {
        const UILoading* loading = ScreenPage::GetMenu<UILoading>();
        return Controller() && loading && !loading->IsShown();
    };
    ASSERT_TRUE(RunUntil(loaded, 3000));
    Mouse(SDL_MOUSEBUTTONDOWN, 270, 700);
    Mouse(SDL_MOUSEBUTTONUP, 270, 700);
    ASSERT_EQ(Controller()->m_gameState, SnowGamePlayManager::GameState::PLAYING);
    // A finger far off the lanes: every throw misses, the lives go, the revive page runs out.
    Mouse(SDL_MOUSEBUTTONDOWN, 5, 700);
    ASSERT_TRUE(RunUntil([] { return Controller()->tempOver; }, 100000));
    Mouse(SDL_MOUSEBUTTONUP, 5, 700);
    const fs::path folder = temp / "data/replays";
    const auto kept = [&folder] {
        std::error_code error;
        return fs::is_directory(folder, error) && !fs::is_empty(folder, error);
    };
    ASSERT_TRUE(RunUntil(kept, 600));
    const std::string file = fs::directory_iterator(folder)->path();

    const ProgramOutcome replayed =
        RunProgram(std::string(SPINDLE_RUSH_EXE) + " --headless --quiet --data-dir " + (temp / "elsewhere") +
                       " --replay " + file + " --trace " + (temp / "replayed.jsonl"),
                   temp.Path());
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
    std::vector<std::string> lines;
    std::istringstream text(ReadWholeFile(temp / "replayed.jsonl"));
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    const std::vector<std::string> played = RunLines(trace);
    ASSERT_GT(played.size(), 20u);
    EXPECT_EQ(RunLines(lines), played) << FirstDifference(RunLines(lines), played);
}
