#pragma once

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

/// What a program run from a test left behind.
struct ProgramOutcome
{
    int exitCode = -1; // -1 when it did not exit by itself
    std::string out;
    std::string err;
};

inline std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// Runs `commandLine` through the shell, its standard output and error kept in files in `folder`.
inline ProgramOutcome RunProgram(const std::string& commandLine, const std::string& folder)
{
    const std::string out = folder + "/program-out.txt";
    const std::string err = folder + "/program-err.txt";
    const int status = std::system((commandLine + " >'" + out + "' 2>'" + err + "'").c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadWholeFile(out), ReadWholeFile(err)};
}
