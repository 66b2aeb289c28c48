// spindle-chart: the chart authoring and checking tool.

#include "app/spindle-chart/ChartCommands.h"
#include "chart/ChartErrors.h"
#include "engine/cli/ArgParser.h"

#include <algorithm>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

// Help is looked for before version, and both before a command runs, so `--version --help` prints
// the help and exits with 0. A command that returns normally also gives 0; one that throws gives 1
// or the parser's usage code.
int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    // The commands read their own options; --help and --version count anywhere.
    const engine::cli::ArgParser conventions("spindle-chart", spindle_chart::UsageText());
    const auto given = [&args](const char* name) { return std::find(args.begin(), args.end(), name) != args.end(); };
    if (given("--help") || given("-h"))
    {
        std::cout << conventions.HelpText();
        return 0;
    }
    if (given("--version"))
    {
        std::cout << conventions.VersionText() << '\n';
        return 0;
    }
    try
    {
        spindle_chart::RunChartCommand(args, stdout);
        return 0;
    }
    catch (const spindle_chart::UsageError& error)
    {
        // Caught ahead of the general handler, so a usage mistake returns the parser's code and
        // not the 1 below.
        return conventions.UsageError(error.what());
    }
    catch (const std::exception& error)
    {
        for (const std::string& message : Nuvari::ErrorChain(error)) std::cerr << message << '\n';
        return 1;
    }
}
