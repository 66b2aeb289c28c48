// Whole `spindle-chart notes` and `dump` processes on a 20 MB chart (a fifth of its notes in the Easy
// band), start to exit with the listing read through a pipe, in MB of chart per second beside the goal
// of 150 and beside `cat` sending the same listing through the same pipe: what the pipe and the size of
// the output allow at most.
//
//   build/bin/chart_tool_bench

#include "bench/app/ProcessRun.h"
#include "bench/chart/BenchChart.h"
#include "chart/CryptoHelper.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>

namespace
{
constexpr std::size_t CHART_BYTES = 20 * 1000 * 1000;
constexpr double GOAL_CHART_MB_PER_SECOND = 150.0;

struct Files
{
    std::string folder;
    std::string chart;
    std::size_t chartBytes = 0;
    std::string notes; // the listings as the tool wrote them, for cat
    std::string dump;

    ~Files()
    {
        if (!folder.empty()) std::filesystem::remove_all(folder);
    }
};

const Files& TheFiles()
{
    static const Files files = [] {
        Files made;
        made.folder = bench::MakeTemporaryFolder("spindle-chart-bench");
        made.chart = made.folder + "/chart.bin";
        const std::vector<uint8_t> chart =
            Nuvari::Content::CryptoHelper::EnCryptContentFile(MakeBenchChart(CHART_BYTES));
        std::ofstream(made.chart, std::ios::binary)
            .write(reinterpret_cast<const char*>(chart.data()), static_cast<std::streamsize>(chart.size()));
        made.chartBytes = chart.size();
        made.notes = made.folder + "/notes.json";
        made.dump = made.folder + "/dump.json";
        const std::string tool = bench::OwnFolder() + "/spindle-chart";
        const std::string command = "'" + tool + "' notes '" + made.chart + "' > '" + made.notes + "' && '" + tool +
                                    "' dump '" + made.chart + "' > '" + made.dump + "'";
        if (std::system(command.c_str()) != 0) made.chartBytes = 0;
        return made;
    }();
    return files;
}

void Time(benchmark::State& state, const std::vector<std::string>& argv)
{
    const Files& files = TheFiles();
    if (files.chartBytes == 0)
    {
        state.SkipWithError("the chart or its listings could not be made");
        return;
    }
    double wall = 0.0;
    std::size_t output = 0;
    for (auto _ : state)
    {
        const bench::ProcessOutcome run = bench::RunProcess(argv, 0);
        if (run.exitCode != 0)
        {
            state.SkipWithError("the program failed");
            break;
        }
        state.SetIterationTime(run.wallSeconds);
        wall += run.wallSeconds;
        output = run.outputBytes;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["chart_MB_per_s"] = wall > 0.0 ? runs * static_cast<double>(files.chartBytes) / 1e6 / wall : 0.0;
    state.counters["output_MB"] = static_cast<double>(output) / 1e6;
    state.counters["goal_chart_MB_per_s"] = GOAL_CHART_MB_PER_SECOND;
}

void Notes(benchmark::State& state)
{
    Time(state, {bench::OwnFolder() + "/spindle-chart", "notes", TheFiles().chart});
}

void Dump(benchmark::State& state)
{
    Time(state, {bench::OwnFolder() + "/spindle-chart", "dump", TheFiles().chart});
}

// The yardsticks: the same listings through the same pipe, counted against the same chart size.
void CatNotes(benchmark::State& state)
{
    Time(state, {"/bin/cat", TheFiles().notes});
}

void CatDump(benchmark::State& state)
{
    Time(state, {"/bin/cat", TheFiles().dump});
}

BENCHMARK(Notes)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(CatNotes)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(Dump)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(CatDump)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
} // namespace
