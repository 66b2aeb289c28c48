// A run played in a real window (SDL's offscreen driver, its measured clock, the mouse through SDL's events)
// is recorded, and its replay played headless by the executable writes the same run into its trace.
#include "app/spindle-rush/WindowReplays.h"
#include "engine/backends/sdl2/video/SdlBackend.h"
#include "engine/ui/Text.h"
#include "game/SnowGamePlayManager.h"
#include "screens/play/UIGameComplete.h"
#include "screens/scene/ReplayMark.h"
#include "screens/scene/ReplayWatch.h"
#include "screens/shared/UILoading.h"
#include "tests/app/spindle-rush/RunLines.h"
#include "tests/screens/GameScreenshotTest.h"
#include "tests/screens/ScreensTestSupport.h"
#include "tests/support/ProgramRun.h"

#include <SDL.h>
#include <SDL_image.h>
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
    /// The next frame drawn, as a picture.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> Shoot(const std::string& name)
    {
        const int saved = backend.renderer().screenshotsSaved();
        const std::string path = temp / name;
        backend.renderer().RequestScreenshot(path);
        RunUntil([this, saved] { return backend.renderer().screenshotsSaved() > saved; }, 30);
        SDL_Surface* loaded = IMG_Load(path.c_str());
        SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (loaded) SDL_FreeSurface(loaded);
        return {rgba, SDL_FreeSurface};
    }
    /// How a text of the mark reads against its plate: the picture with it and without it, a frame apart; the
    /// pixels that change most are its ink (the scene moves little under the dark plate in a frame).
    double Contrast(engine::ui::Text* text)
    {
        auto with = Shoot(text->gameObject()->name() + "-ink.png");
        text->SetEnabled(false);
        auto without = Shoot(text->gameObject()->name() + "-paper.png");
        text->SetEnabled(true);
        if (!with || !without) return 0.0;
        const auto corners = text->rectTransform().GetWorldCorners();
        const int x0 = std::max(0, static_cast<int>(corners[0].x));
        const int x1 = std::min(with->w, static_cast<int>(corners[2].x));
        const int y0 = std::max(0, with->h - static_cast<int>(corners[2].y));
        const int y1 = std::min(with->h, with->h - static_cast<int>(corners[0].y));
        const auto at = [](const SDL_Surface* image, int x, int y) {
            const auto* p = static_cast<const std::uint8_t*>(image->pixels) + y * image->pitch + x * 4;
            return spindle_test::Pixel{p[0], p[1], p[2]};
        };
        const auto differ = [](spindle_test::Pixel a, spindle_test::Pixel b) {
            return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
        };
        int most = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) most = std::max(most, differ(at(with.get(), x, y), at(without.get(), x, y)));
        std::vector<spindle_test::Pixel> ink, paper;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (most > 0 && 2 * differ(at(with.get(), x, y), at(without.get(), x, y)) >= most)
                {
                    ink.push_back(at(with.get(), x, y));
                    paper.push_back(at(without.get(), x, y));
                }
        return ink.empty() ? 0.0 : spindle_test::ContrastRatio(Median(ink), Median(paper));
    }
    static spindle_test::Pixel Median(std::vector<spindle_test::Pixel> pixels)
    {
        const auto middle = [&pixels](int spindle_test::Pixel::*member) {
            std::vector<int> values;
            for (const spindle_test::Pixel& p : pixels) values.push_back(p.*member);
            std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2),
                             values.end());
            return values[values.size() / 2];
        };
        return {middle(&spindle_test::Pixel::r), middle(&spindle_test::Pixel::g), middle(&spindle_test::Pixel::b)};
    }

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
    // The replay is written on a worker: it is waited for, not counted in frames (nor seen half written).
    const auto kept = [this, &folder] {
        replays.WaitForSaves();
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

    // Watched in the window: its mark reads at 4.5:1 or more over the run.
    ScreenPage::GetMenu<UIGameComplete>()->Click("ButtonHome");
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene()->name() == "Menu"; }, 600));
    const auto watched = ReplayWatch::Watch(file);
    ASSERT_TRUE(watched) << watched.ErrorText();
    ASSERT_TRUE(RunUntil([] { return Controller() && ReplayWatch::IsWatching(); }, 3000));
    ASSERT_TRUE(RunUntil(loaded, 3000));
    RunUntil([] { return false; }, 60);
    ReplayMark* mark = engine::GameObject::Find("ReplayMark")->GetComponent<ReplayMark>();
    EXPECT_EQ(mark->m_label->text(), "Replay 1x");
    // At half speed the scene under the plate moves least between the two pictures.
    replays.PressWatcherKey(engine::KeyCode::Alpha1);
    for (engine::ui::Text* text : {mark->m_label, mark->m_keys}) EXPECT_GE(Contrast(text), 4.5) << text->text();
    replays.PressWatcherKey(engine::KeyCode::Alpha2);
    replays.PressWatcherKey(engine::KeyCode::Alpha3);
    EXPECT_EQ(mark->m_label->text(), "Replay 2x");
}
