#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace spindle_chart
{

/// A command line that does not match the usage; reported with a hint to --help, exit code 2.
class UsageError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// Runs the command in `args` (without the program name) and returns what goes to standard output.
/// Failures are raised; nothing is printed here.
std::string RunChartCommand(const std::vector<std::string>& args);

/// The text of --help.
std::string UsageText();

} // namespace spindle_chart
