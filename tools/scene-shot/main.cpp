// Takes a picture of the play scene's road and scenery in one season, optionally mid-celebration:
//   spindle-scene-shot --season winter|summer|spring|autumn [--frames N] [--wows FRAME] [--hud on] --out FILE.png
// Runs on SDL's offscreen driver unless a display is asked for (SDL_VIDEODRIVER).
#include "engine/backends/sdl2/video/SdlBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/GamePlayScene.h"
#include "game/RoadManager.h"
#include "game/hud/UIManager.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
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

int Usage()
{
    std::fputs("usage: spindle-scene-shot --season winter|summer|spring|autumn [--frames N] [--wows FRAME] [--hud on] "
               "--out FILE.png\n",
               stderr);
    return 2;
}
} // namespace

int main(int argc, char** argv)
{
    MapData::TypeRoad season = MapData::TypeRoad::Winter;
    long frames = 120;
    long wowsAt = -1;
    std::string scene = "off";
    std::string out;
    for (int i = 1; i + 1 < argc; i += 2)
    {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--season" && ParseSeason(value, season)) continue;
        if (name == "--hud")
            scene = value;
        else if (name == "--frames")
            frames = std::strtol(value.c_str(), nullptr, 10);
        else if (name == "--wows")
            wowsAt = std::strtol(value.c_str(), nullptr, 10);
        else if (name == "--out")
            out = value;
        else
            return Usage();
    }
    if (out.empty() || frames <= 0 || (argc % 2) == 0) return Usage();
    if (std::getenv("SDL_VIDEODRIVER") == nullptr) setenv("SDL_VIDEODRIVER", "offscreen", 1);

    engine::sdl2::SdlBackend backend;
    backend.renderer().ScheduleScreenshot(out, static_cast<std::uint64_t>(frames));
    engine::Engine engine(backend, {.title = "Spindle Rush scenery", .width = 540, .height = 960});
    std::string error;
    if (!engine.Start(error))
    {
        std::fprintf(stderr, "spindle-scene-shot: %s\n", error.c_str());
        return 1;
    }
    // Paced frames at four times the speed, so that the props have come down the road in a few seconds.
    engine::Application::SetTargetFrameRate(60);
    engine::Time::SetTimeScale(4.0f);
    const bool hud = scene == "on";
    engine::SceneManager::RegisterScene("Scenery", [season, hud](engine::Scene&) {
        GamePlayScene::EnsureMapData(season);
        if (hud)
        {
            // The whole play scene without actors or a song: it waits on its loading step with the HUD.
            const GamePlayScene::Built built = GamePlayScene::Build({}, {});
            built.hud->ShowPanelPlay(true);
            return;
        }
        GamePlayScene::BuildCamera();
        GamePlayScene::BuildRoad();
    });
    engine::SceneManager::LoadScene("Scenery");
    for (long frame = 0; frame < frames + 1; ++frame)
    {
        if (frame == wowsAt)
            if (RoadManager* road = RoadManager::Instance()) road->WowsEff();
        engine.RunFrame();
    }
    if (backend.renderer().screenshotsSaved() == 0)
    {
        std::fprintf(stderr, "spindle-scene-shot: no picture was written to %s\n", out.c_str());
        return 1;
    }
    return 0;
}
