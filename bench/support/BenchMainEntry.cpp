/*
 * Passes the command line to RunBenchmarks and returns its exit code.
 */
#include "bench/support/BenchMain.h"

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
