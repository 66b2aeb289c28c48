// spindle-actors: the play scene's actors of one season on a plain road, animated (F11 full screen, F12
// picture). --season winter|summer|spring|autumn; --in-scene puts them in the play scene; --screenshot FILE [--frames
// N] saves a PNG and exits.
#include "engine/backends/sdl2/video/SdlBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "tools/actor-preview/ActorStage.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    std::string screenshot;
    std::uint64_t frames = 0;
    MapData::TypeRoad season = MapData::TypeRoad::Winter;
    bool inScene = false;
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        const std::string value = i + 1 < argc ? argv[i + 1] : "";
        if (arg == "--screenshot" && !value.empty())
            screenshot = argv[++i];
        else if (arg == "--in-scene")
            inScene = true;
        else if (arg == "--frames" && !value.empty())
            frames = std::strtoull(argv[++i], nullptr, 10);
        else if (arg == "--season" &&
                 (value == "winter" || value == "summer" || value == "spring" || value == "autumn"))
        {
            ++i;
            season = value == "winter"   ? MapData::TypeRoad::Winter
                     : value == "summer" ? MapData::TypeRoad::Summer
                     : value == "spring" ? MapData::TypeRoad::Spring
                                         : MapData::TypeRoad::Autumn;
        }
        else
        {
            std::fprintf(stderr, "usage: spindle-actors [--season winter|summer|spring|autumn] [--in-scene] "
                                 "[--screenshot FILE] [--frames N]\n");
            return 2;
        }
    }
    if (!screenshot.empty() && frames == 0) frames = 50;

    engine::sdl2::SdlBackend backend;
    if (!screenshot.empty()) backend.renderer().ScheduleScreenshot(screenshot, frames);
    engine::Engine engine(backend, {.title = "Spindle Rush - actors", .width = 540, .height = 960});
    std::string error;
    if (!engine.Start(error))
    {
        std::fprintf(stderr, "spindle-actors: %s\n", error.c_str());
        return 1;
    }
    engine::Application::SetTargetFrameRate(60); // a picture at frame N shows the cast N/60 s in
    if (inScene)
        BuildActorsInScene(season);
    else
        BuildActorStage(season);
    engine.Run(frames);
    return screenshot.empty() || backend.renderer().screenshotsSaved() == 1 ? 0 : 1;
}
