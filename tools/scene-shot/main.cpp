// Takes a picture of the play scene's road and scenery in one season, optionally mid-celebration:
//   spindle-scene-shot --season winter|summer|spring|autumn [--frames N] [--wows FRAME] [--hud on] --out FILE.png
// Runs on SDL's offscreen driver unless a display is asked for (SDL_VIDEODRIVER).
#include "engine/backends/sdl2/video/SdlBackend.h"
#include "engine/cli/ArgParser.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/storage/AssetFolder.h"
#include "game/GamePlayScene.h"
#include "game/RoadManager.h"
#include "game/hud/UIManager.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
// The index is cast straight to the enum, so the order of names must match the enum's values from
// 0 to 3. The season is written on a match alone.
bool ParseSeason(const std::string& text, MapData::TypeRoad& season)
{
    const char* names[] = {"spring", "summer", "autumn", "winter"};
    for (int i = 0; i < 4; ++i)
        if (text == names[i])
        {
            season = static_cast<MapData::TypeRoad>(i);
            return true;
        }
    return false;
}
} // namespace

int main(int argc, char** argv)
{
    MapData::TypeRoad season = MapData::TypeRoad::Winter;
    int frames = 120;
    // Frames count from 0, so -1 matches none and means no celebration. The option accepts 0 and
    // up, so users can't enter it.
    int wowsAt = -1;
    // Holds the text given to --hud. Exactly "on" turns the HUD on; other text leaves it off.
    std::string scene = "off";
    std::string out;
    engine::cli::ArgParser parser("spindle-scene-shot",
                                  "Usage: spindle-scene-shot --season winter|summer|spring|autumn [--frames N] "
                                  "[--wows FRAME] [--hud on] --out FILE.png\n"
                                  "A picture of the play scene's road and scenery in one season.\n"
                                  "  --season NAME     winter (default), summer, spring or autumn\n"
                                  "  --frames N        frames before the picture (default 120)\n"
                                  "  --wows FRAME      the scenery celebrates at that frame\n"
                                  "  --hud on          the whole play scene with its HUD\n"
                                  "  --out FILE.png    where the picture goes (needed)\n");
    parser
        .Value("--season",
               [&season](const std::string& value) -> engine::Result<void> {
                   if (ParseSeason(value, season)) return engine::Ok();
                   return engine::Fail("--season needs winter, summer, spring or autumn, not \"" + value + "\"");
               })
        .Value("--hud", scene)
        .Value("--frames", engine::cli::IntOption("--frames", frames, 1, 1000000))
        .Value("--wows", engine::cli::IntOption("--wows", wowsAt, 0, 1000000))
        .Value("--out", out);
    if (const auto exitCode = parser.Run(argc, argv)) return *exitCode;
    if (auto located = engine::AssetFolder::Locate(); !located)
    {
        std::fprintf(stderr, "spindle-scene-shot: %s\n", located.ErrorText().c_str());
        return 1;
    }
    // The parser doesn't know that --out is required, so an absent or empty name is caught here,
    // before a window is opened.
    if (out.empty()) return parser.UsageError("--out FILE.png is needed");
    // Has to happen before the backend starts, because SDL picks its video driver from the
    // environment when video is initialised. A driver the user has already set is kept.
    if (std::getenv("SDL_VIDEODRIVER") == nullptr) setenv("SDL_VIDEODRIVER", "offscreen", 1);

    engine::sdl2::SdlBackend backend;
    backend.renderer().ScheduleScreenshot(out, static_cast<std::uint64_t>(frames));
    engine::Engine engine(backend, {.title = "Spindle Rush scenery", .width = 540, .height = 960});
    if (auto started = engine.Start(); !started)
    {
        std::fprintf(stderr, "spindle-scene-shot: %s\n", started.ErrorText().c_str());
        return 1;
    }
    // Paced frames at four times the speed, so that the props have come down the road in a few seconds.
    engine::Application::SetTargetFrameRate(60);
    // The default 120 frames take about 2 s at 60 frames a second, but cover 8 s of game time.
    engine::Time::SetTimeScale(4.0f);
    const bool hud = scene == "on";
    // Registering just stores this function for LoadScene, so it captures the two options by
    // value.
    engine::SceneManager::RegisterScene("Scenery", [season, hud](engine::Scene&) {
        // Comes first in both branches: none of the build calls below takes a season, so the map
        // data has to carry it.
        GamePlayScene::EnsureMapData(season);
        if (hud)
        {
            // The whole play scene without actors or a song: it waits on its loading step with the HUD.
            const GamePlayScene::Built built = GamePlayScene::Build({}, {});
            built.hud->ShowPanelPlay(true);
            return;
        }
        // Without the HUD, a camera and the road are enough, and the rest of the play scene isn't
        // built.
        GamePlayScene::BuildCamera();
        GamePlayScene::BuildRoad();
    });
    engine::SceneManager::LoadScene("Scenery");
    // Runs one frame more than the picture is booked for: 120 gives the indices 0 to 120.
    for (int frame = 0; frame < frames + 1; ++frame)
    {
        // Triggered before the frame with that index runs, so the celebration starts within it. An
        // index above the frame count is not reached, and a scene without a road manager skips the
        // effect.
        if (frame == wowsAt)
            if (RoadManager* road = RoadManager::Instance()) road->WowsEff();
        engine.RunFrame();
    }
    // The engine can run through all its frames without a file being written, so success is judged
    // by the renderer's count of saved pictures.
    if (backend.renderer().screenshotsSaved() == 0)
    {
        std::fprintf(stderr, "spindle-scene-shot: no picture was written to %s\n", out.c_str());
        return 1;
    }
    return 0;
}
