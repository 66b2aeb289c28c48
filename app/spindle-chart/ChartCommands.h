#pragma once

#include <cstdio>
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

/// Runs the command in `args` (without the program name); a listing goes to `out` as it is made.
/// Failures are raised (a listing is only begun once its chart has been read whole); nothing else is printed.
void RunChartCommand(const std::vector<std::string>& args, std::FILE* out);

/// The text of --help.
std::string UsageText();

} // namespace spindle_chart
