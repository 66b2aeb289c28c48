// A timed run, not a benchmark: frame times of the whole play scene (40 enemies, the road's props, the
// HUD) in a real 540 x 960 window through the engine, vsync off. Run it under `xvfb-run -a` (or with
// SDL_VIDEODRIVER=offscreen). Prints the median and the 99th percentile.
// Arguments: [--quality LEVEL|all] [--height PIXELS (960; the width keeps 9:16)] [season: winter|summer (winter)]
// [frames (600)] [screenshot.png] With --quality all, each quality level is measured in turn on the same scene (the
// default last).
#include "bench/game_scene/BenchPlayScene.h"
#include "engine/backends/sdl2/video/SdlBackend.h"
#include "engine/cli/ArgParser.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "foundation/PlatformLog.h"
#include "options/QualityLevels.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    std::vector<std::string> args;
    std::string quality(QualityLevels::DEFAULT);
    engine::cli::ArgParser parser("game_scene_frame_probe",
                                  "Usage: game_scene_frame_probe [--quality LEVEL|all] [winter|summer [FRAMES "
                                  "[SCREENSHOT.png]]]\n"
                                  "Frame times of the whole play scene in a real 540 x 960 window (median, 99th "
                                  "percentile).\n"
                                  "  FRAMES        frames to measure (default 600, at least 10)\n"
                                  "  SCREENSHOT    a PNG of the busy scene\n"
                                  "  --quality     low, medium, high (the default) or all, each in turn\n"
                                  "  --height      the window's height in pixels (default 960), 9:16\n");
    parser.Value("--quality", quality);
    std::string heightText = "960";
    parser.Value("--height", heightText);
    parser.Positionals(args, 0, 3);
    if (const auto exitCode = parser.Run(argc, argv)) return *exitCode;
    if (!args.empty() && args[0] != "winter" && args[0] != "summer")
        return parser.UsageError("the season is winter or summer, not \"" + args[0] + "\"");
    const bool summer = !args.empty() && args[0] == "summer";
    std::int64_t frameCount = 600;
    if (args.size() > 1 && !engine::cli::ParseInteger(args[1], 10, 1000000, frameCount))
        return parser.UsageError(engine::cli::IntegerError("FRAMES", args[1], 10, 1000000));
    const int frames = static_cast<int>(frameCount);
    std::int64_t height = 960;
    if (!engine::cli::ParseInteger(heightText, 160, 4320, height))
        return parser.UsageError(engine::cli::IntegerError("--height", heightText, 160, 4320));
    const int windowHeight = static_cast<int>(height);
    const int windowWidth = windowHeight * 9 / 16;
    std::vector<std::string> levels;
    for (const QualityLevel& level : QualityLevels::All())
        if (quality == "all" || quality == level.name) levels.emplace_back(level.name);
    if (levels.empty()) return parser.UsageError("the quality is low, medium, high or all, not \"" + quality + "\"");
    // Mesa's software GL waits for a made-up 60 Hz refresh even with vsync off; the probe measures the
    // frame's work, not that wait.
    setenv("vblank_mode", "0", 0);
    PlatformLog::SetSink([](engine::LogLevel, std::string_view) {});
    engine::sdl2::SdlBackend backend;
    if (args.size() > 2) backend.renderer().ScheduleScreenshot(args[2], 200);
    engine::Engine engine(backend, {.title = "play scene probe", .width = windowWidth, .height = windowHeight});
    // The window takes the vsync setting when it opens.
    engine::Application::SetVSyncCount(0);
    if (auto started = engine.Start(); !started)
    {
        std::fprintf(stderr, "game_scene_frame_probe: %s\n", started.ErrorText().c_str());
        return 1;
    }
    engine::Application::SetTargetFrameRate(-1);
    const auto season = summer ? MapData::TypeRoad::Summer : MapData::TypeRoad::Winter;
    engine::SceneManager::RegisterScene("Probe", [season](engine::Scene&) { BenchPlayScene::Build(season); });
    engine::SceneManager::LoadScene("Probe");
    using Clock = std::chrono::steady_clock;
    for (const std::string& level : levels)
    {
        QualityLevels::Apply(level);
        std::vector<double> ms;
        const int warmup = 120;
        for (int i = 0; i < frames + warmup; ++i)
        {
            BenchPlayScene::KeepEnemies();
            const auto start = Clock::now();
            engine.RunFrame();
            const auto end = Clock::now();
            if (i >= warmup) ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        }
        std::sort(ms.begin(), ms.end());
        auto at = [&ms](double p) {
            return ms[std::min(ms.size() - 1, static_cast<std::size_t>(p * static_cast<double>(ms.size())))];
        };
        std::printf("%s, %d x %d, quality %s, %d frames: median %.2f ms, p99 %.2f ms\n", summer ? "summer" : "winter",
                    windowWidth, windowHeight, level.c_str(), frames, at(0.5), at(0.99));
    }
    PlatformLog::SetSink({});
    // The log is silenced above, so a picture that was asked for and not written is told here.
    if (args.size() > 2 && backend.renderer().screenshotsSaved() == 0)
    {
        std::fprintf(stderr, "game_scene_frame_probe: no screenshot was written to %s\n", args[2].c_str());
        return 1;
    }
    return 0;
}
