// A page of the game's UI to try with the mouse: a song list in a scroll view, buttons and a message box.
//   spindle-ui-sample [--message] [--frames N] [--screenshot FILE] [--headless [--input FILE]]
#include "app/spindle-ui-sample/SampleScene.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/backends/sdl2/video/SdlBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace
{
struct Options
{
    bool headless = false;
    bool message = false;
    std::uint64_t frames = 0; // 0: until the window closes
    std::string screenshot;
    std::string input;
};

std::optional<Options> Parse(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--headless")
            o.headless = true;
        else if (arg == "--message")
            o.message = true;
        else if (arg == "--frames" && hasValue)
            o.frames = std::strtoull(argv[++i], nullptr, 10);
        else if (arg == "--screenshot" && hasValue)
            o.screenshot = argv[++i];
        else if (arg == "--input" && hasValue)
            o.input = argv[++i];
        else
        {
            std::fprintf(stderr,
                         "spindle-ui-sample: unknown option %s\n"
                         "usage: spindle-ui-sample [--message] [--frames N] [--screenshot FILE] "
                         "[--headless [--input FILE]]\n",
                         arg.c_str());
            return std::nullopt;
        }
    }
    if (!o.screenshot.empty() && o.frames == 0) o.frames = 90;
    return o;
}

int Run(engine::IBackend& backend, const Options& options)
{
    engine::Engine engine(backend, {.title = "Spindle Rush UI sample", .width = 540, .height = 960});
    std::string error;
    if (!engine.Start(error))
    {
        std::fprintf(stderr, "spindle-ui-sample: %s\n", error.c_str());
        return 1;
    }
    // Paced, so that a screenshot after N frames shows N/60 s of fades whatever the machine.
    engine::Application::SetTargetFrameRate(60);
    RegisterSampleScene(options.message);
    engine::SceneManager::LoadScene("UISample");
    const std::uint64_t frames = engine.Run(options.frames);
    std::printf("frames: %llu\n", static_cast<unsigned long long>(frames));
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    const auto options = Parse(argc, argv);
    if (!options) return 2;
    if (options->headless)
    {
        engine::HeadlessBackend backend({.width = 540, .height = 960});
        if (!options->input.empty())
        {
            std::string error;
            const auto script = engine::InputScript::Load(options->input, error);
            if (!script)
            {
                std::fprintf(stderr, "spindle-ui-sample: %s\n", error.c_str());
                return 2;
            }
            backend.SetScript(*script);
        }
        return Run(backend, *options);
    }
    engine::sdl2::SdlBackend backend;
    if (!options->screenshot.empty()) backend.renderer().ScheduleScreenshot(options->screenshot, options->frames);
    const int result = Run(backend, *options);
    if (result == 0 && !options->screenshot.empty() && backend.renderer().screenshotsSaved() == 0)
    {
        std::fprintf(stderr, "spindle-ui-sample: no screenshot was written to %s\n", options->screenshot.c_str());
        return 1;
    }
    return result;
}
