// spindle-actors: the play scene's actors of one season on a plain road, animated (F11 full screen, F12
// picture). --season winter|summer|spring|autumn; --in-scene puts them in the play scene; --screenshot FILE [--frames
// N] saves a PNG and exits.
#include "engine/backends/sdl2/video/SdlBackend.h"
#include "engine/cli/ArgParser.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/storage/AssetFolder.h"
#include "tools/actor-preview/ActorStage.h"

#include <cstdio>
#include <optional>
#include <string>

namespace
{
// Matches the whole lower-case name: "Winter" gives nullopt, which the option handler turns into
// an error message.
std::optional<MapData::TypeRoad> ParseSeason(const std::string& name)
{
    if (name == "winter") return MapData::TypeRoad::Winter;
    if (name == "summer") return MapData::TypeRoad::Summer;
    if (name == "spring") return MapData::TypeRoad::Spring;
    if (name == "autumn") return MapData::TypeRoad::Autumn;
    return std::nullopt;
}
} // namespace

int main(int argc, char** argv)
{
    std::string screenshot;
    // Zero stands for no count given, which the screenshot default below relies on.
    std::uint64_t frames = 0;
    MapData::TypeRoad season = MapData::TypeRoad::Winter;
    bool inScene = false;
    engine::cli::ArgParser parser("spindle-actors",
                                  "Usage: spindle-actors [--season winter|summer|spring|autumn] [--in-scene] "
                                  "[--screenshot FILE] [--frames N]\n"
                                  "The play scene's cast of one season on a plain road, animated.\n"
                                  "  --season NAME     winter (default), summer, spring or autumn\n"
                                  "  --in-scene        in the play scene itself, with enemies on the road\n"
                                  "  --screenshot FILE save a PNG after N frames (default 50) and exit\n"
                                  "  --frames N        stop after N frames\n");
    parser.Flag("--in-scene", inScene)
        .Value("--screenshot", screenshot)
        .Value("--frames", engine::cli::CountOption("--frames", frames))
        .Value("--season", [&season](const std::string& value) -> engine::Result<void> {
            // Parsed into a local first, so a bad name leaves the season unchanged and ends in an
            // error that quotes it.
            const std::optional<MapData::TypeRoad> parsed = ParseSeason(value);
            if (!parsed) return engine::Fail("--season needs winter, summer, spring or autumn, not \"" + value + "\"");
            season = *parsed;
            return engine::Ok();
        });
    // A returned value means the program should end here with that exit code, before assets or a
    // window are touched.
    if (const auto exitCode = parser.Run(argc, argv)) return *exitCode;
    if (auto located = engine::AssetFolder::Locate(); !located)
    {
        std::fprintf(stderr, "spindle-actors: %s\n", located.ErrorText().c_str());
        return 1;
    }
    // Applied after parsing because the options can come in any order. With --screenshot alone the
    // run lasts 50 frames, an explicit --frames 200 stays 200, and without a screenshot zero is
    // passed on to Run.
    if (!screenshot.empty() && frames == 0) frames = 50;

    // Declared before the engine that uses it, so it is destroyed after the engine.
    engine::sdl2::SdlBackend backend;
    // The picture is booked for the same frame count that Run gets below, so the run lasts just
    // long enough to take it.
    if (!screenshot.empty()) backend.renderer().ScheduleScreenshot(screenshot, frames);
    engine::Engine engine(backend, {.title = "Spindle Rush - actors", .width = 540, .height = 960});
    if (auto started = engine.Start(); !started)
    {
        std::fprintf(stderr, "spindle-actors: %s\n", started.ErrorText().c_str());
        return 1;
    }
    engine::Application::SetTargetFrameRate(60); // a picture at frame N shows the cast N/60 s in
    // Both builders create game objects, so they come after a successful Start and before the
    // first frame.
    if (inScene)
        BuildActorsInScene(season);
    else
        BuildActorStage(season);
    engine.Run(frames);
    // Without --screenshot the exit code is 0. With it, exactly one saved picture is needed, so a
    // script can detect a failed write.
    return screenshot.empty() || backend.renderer().screenshotsSaved() == 1 ? 0 : 1;
}
