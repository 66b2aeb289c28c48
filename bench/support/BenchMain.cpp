/*
 * Answers --version itself, puts a usage line before the help of Google Benchmark and leaves the
 * other options to that library. Initialize removes the options it knows from argv, so whatever
 * remains is refused before a benchmark runs.
 */
#include "bench/support/BenchMain.h"

#include "engine/cli/ArgParser.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <filesystem>
#include <string>

int RunBenchmarks(int argc, char** argv)
{
    const std::string program = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "benchmark";
    const engine::cli::ArgParser conventions(program, "");
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--version") == 0)
        {
            std::printf("%s\n", conventions.VersionText().c_str());
            return 0;
        }
        // Google Benchmark prints its options and exits by itself.
        if (std::strcmp(argv[i], "--help") == 0) std::printf("Usage: %s [options]\n", program.c_str());
    }
    std::fflush(stdout);
    benchmark::Initialize(&argc, argv);
    // The program name counts as one, so 2 here means one unrecognised argument.
    if (argc > 1) return conventions.UsageError(std::string("unknown option '") + argv[1] + "'");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
