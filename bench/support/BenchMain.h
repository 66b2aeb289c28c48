#pragma once

/// Runs the benchmarks linked into the program by the command-line conventions of our programs: Google
/// Benchmark's own options and --help, plus --version; an unknown option is a usage error (exit code 2).
int RunBenchmarks(int argc, char** argv);
