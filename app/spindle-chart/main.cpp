// spindle-chart: the chart authoring and checking tool.

#include "app/spindle-chart/ChartCommands.h"
#include "chart/ChartErrors.h"

#include <algorithm>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (std::any_of(args.begin(), args.end(), [](const std::string& a) { return a == "--help" || a == "-h"; }))
    {
        std::cout << spindle_chart::UsageText();
        return 0;
    }
    try
    {
        const std::string output = spindle_chart::RunChartCommand(args);
        if (!output.empty()) std::cout << output << '\n' << std::flush;
        return std::cout ? 0 : 1;
    }
    catch (const spindle_chart::UsageError& error)
    {
        std::cerr << "spindle-chart: " << error.what() << "\nRun 'spindle-chart --help' for usage.\n";
        return 2;
    }
    catch (const std::exception& error)
    {
        for (const std::string& message : Nuvari::ErrorChain(error)) std::cerr << message << '\n';
        return 1;
    }
}
