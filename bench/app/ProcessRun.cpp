/*
 * Runs other programs as child processes through posix_spawn and finds the folders the benchmarks
 * work in. RunProcess blocks: it drains the child's standard output through a pipe, then reaps the
 * child and stops the clock. StartProcess returns at once with a process id, which the caller
 * hands to StopProcess to end and reap the child.
 */
#include "bench/app/ProcessRun.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench
{

namespace
{
// The running program's environment with `added` in front: getenv takes the first setting of a name.
std::vector<char*> Environment(const std::vector<std::string>& added)
{
    // The array borrows the strings' memory, so `added` must outlive the spawn that reads it.
    std::vector<char*> all;
    for (const std::string& setting : added) all.push_back(const_cast<char*>(setting.c_str()));
    for (char** at = environ; *at != nullptr; ++at) all.push_back(*at);
    all.push_back(nullptr);
    return all;
}
} // namespace

ProcessOutcome RunProcess(const std::vector<std::string>& argv, std::size_t keepBytes,
                          const std::vector<std::string>& environment)
{
    ProcessOutcome outcome;
    int pipeEnds[2];
    // Close-on-exec keeps both original ends out of the child; the copy made on standard output
    // below lacks the flag and stays open.
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return outcome;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);

    std::vector<char*> settings = Environment(environment);

    const auto start = std::chrono::steady_clock::now();
    pid_t child = -1;
    const int spawned = posix_spawn(&child, args[0], &actions, nullptr, args.data(), settings.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawned != 0)
    {
        ::close(pipeEnds[0]);
        return outcome;
    }
    std::vector<char> buffer(1 << 16);
    // End of file comes only once no write end is open, which is why the parent has closed its
    // own.
    for (;;)
    {
        const ssize_t got = ::read(pipeEnds[0], buffer.data(), buffer.size());
        if (got <= 0) break;
        outcome.outputBytes += std::size_t(got);
        // With 4000 bytes held and a limit of 4096, a read of 1000 adds 96 here but all 1000 to
        // the count. Reading goes on past the limit, so the child never blocks on a full pipe.
        if (outcome.output.size() < keepBytes)
            outcome.output.append(buffer.data(), std::min(std::size_t(got), keepBytes - outcome.output.size()));
    }
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    outcome.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A child ended by a signal gives -1, as does one that never started.
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

int StartProcess(const std::vector<std::string>& argv)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t child = -1;
    const int spawned = posix_spawn(&child, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? int(child) : -1;
}

void StopProcess(int pid)
{
    // The -1 of a failed start must stop here: kill would take it as every process it may signal,
    // and 0 as the caller's own group.
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
}

std::string OwnFolder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
}

std::string MakeTemporaryFolder(const std::string& stem)
{
    // mkdtemp overwrites the six X's in place, so the path must be a modifiable string; a failure
    // gives an empty one.
    std::string path = (std::filesystem::temp_directory_path() / (stem + "-XXXXXX")).string();
    return ::mkdtemp(path.data()) ? path : std::string();
}

} // namespace bench
