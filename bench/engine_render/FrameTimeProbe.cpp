// A timed run, not a benchmark: frame times of the benchmark scene in a real 540 x 960 window, vsync
// off, from the start of the frame's work to the end of the present. Run it under `xvfb-run -a` (or
// with SDL_VIDEODRIVER=offscreen). Prints the median and the 99th percentile.
// Arguments: [frames (600)] [smallest triangle in square pixels (0.25)] [screenshot.png]
#include "bench/engine_render/BenchScene.h"
#include "engine/backends/sdl2/video/SdlVideo.h"
#include "engine/cli/ArgParser.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    std::vector<std::string> args;
    engine::cli::ArgParser parser("engine_render_frame_probe",
                                  "Usage: engine_render_frame_probe [FRAMES [MIN_TRIANGLE [SCREENSHOT.png]]]\n"
                                  "Frame times of the benchmark scene in a real 540 x 960 window (median, 99th "
                                  "percentile).\n"
                                  "  FRAMES        frames to measure (default 600, at least 10)\n"
                                  "  MIN_TRIANGLE  smallest triangle drawn, in square pixels (default 0.25)\n"
                                  "  SCREENSHOT    a PNG of the first measured frame\n");
    parser.Positionals(args, 0, 3);
    if (const auto exitCode = parser.Run(argc, argv)) return *exitCode;
    std::int64_t frameCount = 600;
    if (args.size() > 0 && !engine::cli::ParseInteger(args[0], 10, 1000000, frameCount))
        return parser.UsageError(engine::cli::IntegerError("FRAMES", args[0], 10, 1000000));
    const int frames = static_cast<int>(frameCount);
    // Mesa's software GL waits for a made-up 60 Hz refresh even with vsync off; the probe measures the
    // frame's work, not that wait.
    setenv("vblank_mode", "0", 0);
    engine::sdl2::SdlVideo video;
    if (auto opened = video.Open({.title = "render bench", .width = 540, .height = 960, .vsync = false}); !opened)
    {
        std::fprintf(stderr, "engine_render_frame_probe: %s\n", opened.ErrorText().c_str());
        return 1;
    }
    bool shotFailed = false;
    BenchScene scene;
    engine::WorldRenderQueue queue;
    if (args.size() > 1) queue.minTriangleArea = static_cast<float>(std::atof(args[1].c_str()));
    engine::DrawList list;
    std::vector<double> ms;
    std::vector<double> buildMs;
    std::vector<double> drawMs;
    using Clock = std::chrono::steady_clock;
    const int warmup = 30; // the first frames set up the GL context and the shaders
    for (int i = 0; i < frames + warmup; ++i)
    {
        SDL_Event event;
        while (SDL_PollEvent(&event))
        {
        }
        const auto start = Clock::now();
        list.Clear();
        scene.Build(queue, 1.0f / 60.0f, video.pixelWidth(), video.pixelHeight());
        queue.Flush(list);
        const auto built = Clock::now();
        video.Draw(list);
        const auto drawn = Clock::now();
        video.Present();
        const auto end = Clock::now();
        if (i == warmup && args.size() > 2)
        {
            // A picture of the scene, to look at what was measured.
            video.Draw(list);
            if (auto saved = video.SaveScreenshot(args[2]); !saved)
            {
                std::fprintf(stderr, "%s\n", saved.ErrorText().c_str());
                shotFailed = true;
            }
        }
        if (i < warmup) continue;
        ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        buildMs.push_back(std::chrono::duration<double, std::milli>(built - start).count());
        drawMs.push_back(std::chrono::duration<double, std::milli>(drawn - built).count());
    }
    auto percentile = [](std::vector<double> v, double p) {
        std::sort(v.begin(), v.end());
        return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
    };
    std::printf("renderer: %s, %d x %d, %d frames\n", video.rendererName().c_str(), video.pixelWidth(),
                video.pixelHeight(), frames);
    std::printf("triangles per frame: %zu (%zu under %.2f px left out), draw calls: %zu, meshes submitted: %zu, "
                "culled: %zu\n",
                list.triangleCount(), queue.stats().tiny, static_cast<double>(queue.minTriangleArea),
                video.executor().drawCalls(), queue.stats().objects, queue.stats().culled);
    std::printf("frame time: median %.2f ms, p99 %.2f ms\n", percentile(ms, 0.5), percentile(ms, 0.99));
    std::printf("  scene to draw list: median %.2f ms, p99 %.2f ms\n", percentile(buildMs, 0.5),
                percentile(buildMs, 0.99));
    std::printf("  draw calls queued: median %.2f ms, p99 %.2f ms\n", percentile(drawMs, 0.5),
                percentile(drawMs, 0.99));
    // The figures stand, but the picture asked for is missing: not a clean run.
    return shotFailed ? 1 : 0;
}
