// Whole `spindle-rush --frames 1` processes in a window (SDL's offscreen video, so no display is needed):
// start-up, the first frame and the exit after it, so the figure is a bound on the time to the first
// frame, beside the goal of 0.15 s for that. (A picture of the first frame as a marker would add its own
// encoding, about 40 ms, to the figure.) Three
// machines in one: without a sound card as this one is; the same with ALSA tried first, as before the
// probe (a sign in the environment sends it there); and with an output that opens (SDL's disk driver),
// where start-up is what it always was.
//
//   build/bin/startup_bench

#include "bench/app/ProcessRun.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace
{
constexpr double GOAL_FIRST_FRAME_SECONDS = 0.15;

void FirstFrame(benchmark::State& state, const std::vector<std::string>& environment)
{
    const std::string dataDir = bench::MakeTemporaryFolder("spindle-startup-bench");
    std::vector<std::string> settings = {"SDL_VIDEODRIVER=offscreen"};
    settings.insert(settings.end(), environment.begin(), environment.end());
    const std::vector<std::string> argv = {bench::OwnFolder() + "/spindle-rush", "--frames", "1", "--data-dir",
                                           dataDir};
    // The first start writes the data folder; the timed ones start as a player's later starts do.
    if (bench::RunProcess(argv, 0, settings).exitCode != 0) state.SkipWithError("the game did not start");
    double wall = 0.0;
    for (auto _ : state)
    {
        const bench::ProcessOutcome run = bench::RunProcess(argv, 0, settings);
        if (run.exitCode != 0)
        {
            state.SkipWithError("the game did not start");
            break;
        }
        state.SetIterationTime(run.wallSeconds);
        wall += run.wallSeconds;
    }
    std::filesystem::remove_all(dataDir);
    state.counters["process_s"] =
        wall / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["goal_first_frame_s"] = GOAL_FIRST_FRAME_SECONDS;
}

void WithoutASoundCard(benchmark::State& state)
{
    FirstFrame(state, {});
}

void WithoutASoundCardTryingAlsaFirst(benchmark::State& state)
{
    FirstFrame(state, {"ALSA_CARD=0"});
}

void WithAnOutputThatOpens(benchmark::State& state)
{
    FirstFrame(state, {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=/dev/null"});
}

BENCHMARK(WithoutASoundCard)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(WithoutASoundCardTryingAlsaFirst)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(WithAnOutputThatOpens)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
} // namespace
