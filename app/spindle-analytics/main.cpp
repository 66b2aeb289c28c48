// spindle-analytics: what the game's local analytics logs hold.
#include "app/spindle-analytics/AnalyticsSummary.h"
#include "engine/cli/ArgParser.h"
#include "engine/storage/DataFolder.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace
{
const char* USAGE = "Usage: spindle-analytics summary [--data-dir DIR]\n"
                    "  summary           events per name and sink (E engine service, F analytics SDK,\n"
                    "                    A attribution SDK) and the current user properties\n"
                    "  --data-dir DIR    the game's data folder (default: the one the game uses)\n";
}

// Prints the summary and returns 0 even when the logs are empty; only bad arguments or a missing
// folder end it otherwise.
int main(int argc, char** argv)
{
    std::string dataDir;
    std::vector<std::string> command;
    engine::cli::ArgParser parser("spindle-analytics", USAGE);
    // command[0] is read below without a size check, so it depends on the bounds of one positional
    // set here.
    parser.Value("--data-dir", dataDir).Positionals(command, 1, 1);
    // A value from Run ends the program with that exit code; an empty result lets it continue.
    if (const auto exitCode = parser.Run(argc, argv)) return *exitCode;
    if (command[0] != "summary") return parser.UsageError("unknown command \"" + command[0] + "\"");

    const std::string folder = dataDir.empty() ? engine::DataFolder::Default() : dataDir;
    std::error_code ec;
    // The overload with an error code does not throw, so a path that cannot be examined is also
    // reported as not a folder.
    if (!std::filesystem::is_directory(folder, ec))
    {
        std::cerr << "spindle-analytics: " << folder << " is not a folder\n";
        return 1;
    }
    std::cout << "Data folder: " << std::filesystem::absolute(folder).string() << "\n"
              << AnalyticsSummary::Read(folder).Text();
    return 0;
}
