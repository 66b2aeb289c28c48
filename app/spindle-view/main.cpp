// spindle-view: a window showing a small moving low-poly scene through the engine's renderer, to see
// the rendering at work (F11 full screen, F12 picture). --screenshot FILE [--frames N] saves a PNG and
// exits, as spindle-rush does.
#include "app/spindle-view/ViewScene.h"
#include "engine/backends/sdl2/video/SdlBackend.h"
#include "engine/cli/ArgParser.h"
#include "engine/core/Engine.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    std::string screenshot;
    std::uint64_t frames = 0;
    engine::cli::ArgParser parser("spindle-view",
                                  "Usage: spindle-view [--screenshot FILE] [--frames N]\n"
                                  "A window with a small moving scene through the game's renderer.\n"
                                  "  --screenshot FILE save a PNG after N frames (default 60) and exit\n"
                                  "  --frames N        stop after N frames\n");
    parser.Value("--screenshot", screenshot).Value("--frames", engine::cli::CountOption("--frames", frames));
    if (const auto exitCode = parser.Run(argc, argv)) return *exitCode;
    if (!screenshot.empty() && frames == 0) frames = 60;

    engine::sdl2::SdlBackend backend;
    if (!screenshot.empty()) backend.renderer().ScheduleScreenshot(screenshot, frames);
    engine::Engine engine(backend, {.title = "Spindle Rush - view", .width = 540, .height = 960});
    if (auto started = engine.Start(); !started)
    {
        std::fprintf(stderr, "spindle-view: %s\n", started.ErrorText().c_str());
        return 1;
    }
    BuildViewScene();
    engine.Run(frames);
    return screenshot.empty() || backend.renderer().screenshotsSaved() == 1 ? 0 : 1;
}
