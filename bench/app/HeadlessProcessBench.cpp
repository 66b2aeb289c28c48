// Whole `spindle-rush --headless --song N --autoplay perfect` processes on the shipped songs, start to
// exit: how many seconds of game each wall second gives, beside the goal of 1000 x real time. The songs
// are fetched into the data folder by a first untimed run, as on a player's second run.
//
//   build/bin/headless_process_bench

#include "bench/app/ProcessRun.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>

namespace
{
constexpr double GOAL_TIMES_REAL_TIME = 1000.0;

// "..., 87.5 s of game in 0.031 s (2800x)": the game seconds the run played.
double GameSeconds(const std::string& output)
{
    const std::size_t at = output.find(" s of game");
    if (at == std::string::npos) return 0.0;
    const std::size_t start = output.rfind(' ', at - 1);
    return std::atof(output.c_str() + (start == std::string::npos ? 0 : start + 1));
}

void WholeProcess(benchmark::State& state)
{
    const std::string dataDir = bench::MakeTemporaryFolder("spindle-headless-bench");
    const std::vector<std::string> argv = {bench::OwnFolder() + "/spindle-rush",
                                           "--headless",
                                           "--song",
                                           std::to_string(state.range(0)),
                                           "--autoplay",
                                           "perfect",
                                           "--seed",
                                           "7",
                                           "--data-dir",
                                           dataDir};
    if (bench::RunProcess(argv).exitCode != 0) state.SkipWithError("the song did not play through");
    double game = 0.0, wall = 0.0;
    for (auto _ : state)
    {
        const bench::ProcessOutcome run = bench::RunProcess(argv);
        if (run.exitCode != 0)
        {
            state.SkipWithError("the song did not play through");
            break;
        }
        state.SetIterationTime(run.wallSeconds);
        game += GameSeconds(run.output);
        wall += run.wallSeconds;
    }
    std::filesystem::remove_all(dataDir);
    state.counters["game_s"] = benchmark::Counter(game, benchmark::Counter::kAvgIterations);
    state.counters["x_real_time"] = wall > 0.0 ? game / wall : 0.0;
    state.counters["goal_x"] = GOAL_TIMES_REAL_TIME;
}
BENCHMARK(WholeProcess)->DenseRange(1, 6)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);
} // namespace
