// A page of the game's UI to try with the mouse: a song list in a scroll view, buttons and a message box.
//   spindle-ui-sample [--message] [--frames N] [--screenshot FILE] [--headless [--input FILE]]
#include "app/spindle-ui-sample/SampleScene.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/backends/sdl2/video/SdlBackend.h"
#include "engine/cli/ArgParser.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/AssetFolder.h"

#include <cstdio>
#include <string>
#include <variant>

namespace
{
// The initial values here serve as the defaults for options left off the command line.
struct Options
{
    bool headless = false;
    bool message = false;
    std::uint64_t frames = 0; // 0: until the window closes
    std::string screenshot;
    std::string input;
};

/// The options, or the exit code when the program ends at once (--help, --version, a usage error).
std::variant<Options, int> Parse(int argc, char** argv)
{
    Options o;
    engine::cli::ArgParser parser("spindle-ui-sample",
                                  "Usage: spindle-ui-sample [--message] [--frames N] [--screenshot FILE] "
                                  "[--headless [--input FILE]]\n"
                                  "A page of the game's interface to try with the mouse.\n"
                                  "  --message         open the message box\n"
                                  "  --frames N        stop after N frames\n"
                                  "  --screenshot FILE save a PNG after N frames (default 90) and exit\n"
                                  "  --headless        no window; with --input FILE, scripted input\n");
    // The parser writes into the fields of o while it runs, so they are read only after Run has
    // returned.
    parser.Flag("--headless", o.headless)
        .Flag("--message", o.message)
        .Value("--frames", engine::cli::CountOption("--frames", o.frames))
        .Value("--screenshot", o.screenshot)
        .Value("--input", engine::cli::FileOption("--input", o.input));
    if (const auto exitCode = parser.Run(argc, argv)) return *exitCode;
    // The assets are looked for before a backend exists, so a missing folder ends the program with
    // code 1 and opens no window.
    if (auto located = engine::AssetFolder::Locate(); !located)
    {
        std::fprintf(stderr, "spindle-ui-sample: %s\n", located.ErrorText().c_str());
        return 1;
    }
    // Zero frames means running until the window closes, but a screenshot needs a definite frame
    // to be taken at. With --screenshot alone the run is 90 frames, 1.5 s at the 60 per second set
    // in Run; with --frames 30 as well it stays 30.
    if (!o.screenshot.empty() && o.frames == 0) o.frames = 90;
    return o;
}

// Serves both backends. The engine lives only inside this call, while the backend belongs to main,
// which can still ask it about saved screenshots afterwards.
int Run(engine::IBackend& backend, const Options& options)
{
    engine::Engine engine(backend, {.title = "Spindle Rush UI sample", .width = 540, .height = 960});
    if (auto started = engine.Start(); !started)
    {
        std::fprintf(stderr, "spindle-ui-sample: %s\n", started.ErrorText().c_str());
        return 1;
    }
    // Paced, so that a screenshot after N frames shows N/60 s of fades whatever the machine.
    engine::Application::SetTargetFrameRate(60);
    // LoadScene finds the scene by its name, so the registration has to come first.
    RegisterSampleScene(options.message);
    engine::SceneManager::LoadScene("UISample");
    const std::uint64_t frames = engine.Run(options.frames);
    std::printf("frames: %llu\n", static_cast<unsigned long long>(frames));
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    const auto parsed = Parse(argc, argv);
    // get_if gives null when the variant holds Options, so std::get on the next line cannot throw.
    // The pointer taken there stays valid because parsed lives until main ends.
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
    const Options* options = &std::get<Options>(parsed);
    if (options->headless)
    {
        engine::HeadlessBackend backend({.width = 540, .height = 960});
        if (!options->input.empty())
        {
            const auto script = engine::InputScript::Load(options->input);
            // A script that cannot be loaded ends with 2, apart from the 1 used for a failed
            // start.
            if (!script)
            {
                std::fprintf(stderr, "spindle-ui-sample: %s\n", script.ErrorText().c_str());
                return 2;
            }
            backend.SetScript(*script);
        }
        return Run(backend, *options);
    }
    engine::sdl2::SdlBackend backend;
    // Scheduled before Run, which returns only after the last frame. Parse has made sure that the
    // frame number is not zero here.
    if (!options->screenshot.empty()) backend.renderer().ScheduleScreenshot(options->screenshot, options->frames);
    const int result = Run(backend, *options);
    // A run can succeed without a picture, for instance when the window is closed before the
    // scheduled frame. A failed start keeps its own message and code.
    if (result == 0 && !options->screenshot.empty() && backend.renderer().screenshotsSaved() == 0)
    {
        std::fprintf(stderr, "spindle-ui-sample: no screenshot was written to %s\n", options->screenshot.c_str());
        return 1;
    }
    return result;
}
