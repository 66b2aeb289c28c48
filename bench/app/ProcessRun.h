#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace bench
{

/// What one run of a program did, timed from the start of the process to its exit.
struct ProcessOutcome
{
    int exitCode = -1;
    double wallSeconds = 0.0;
    std::size_t outputBytes = 0; // what it wrote to standard output
    std::string output;          // the first kept bytes of it
};

/// Runs `argv` (argv[0] a path) with standard error thrown away and standard output read through a
/// pipe as it comes, as a shell pipe into a reader would; keeps the first `keepBytes` of the output.
/// `environment` holds NAME=VALUE settings added to the program's own.
ProcessOutcome RunProcess(const std::vector<std::string>& argv, std::size_t keepBytes = 4096,
                          const std::vector<std::string>& environment = {});

/// Starts `argv` in the background with standard output and error thrown away; -1 when it cannot start.
int StartProcess(const std::vector<std::string>& argv);

/// Asks a process started by StartProcess to end (SIGTERM) and waits for it.
void StopProcess(int pid);

/// The folder of the running program (build/bin for every benchmark), where the programs it times live.
std::string OwnFolder();

/// A fresh empty folder under the system's temporary folder; the caller removes it.
std::string MakeTemporaryFolder(const std::string& stem);

} // namespace bench
