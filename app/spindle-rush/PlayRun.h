#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct CommandLine;

/// The options of a whole headless run of one song.
struct PlayRunOptions
{
    std::string song; // catalogue id
    std::string autoplay = "none";
    std::string trace;
    std::string chart;
    std::string audio;
    std::string assets;

    bool Requested() const { return !song.empty() || !chart.empty() || !audio.empty(); }
    /// Takes args[i] (and its value) when it is one of these options; false when it is not. On a bad
    /// value, sets `error` and returns true.
    static bool TryParse(const std::vector<std::string>& args, std::size_t& i, PlayRunOptions& options,
                         std::string& error);
    /// Checks the options that belong together; false with `error` set.
    bool Validate(bool headless, std::string& error) const;
    static const char* Usage();
};

/// Opens the --trace file for a run in the window; false (with the reason on standard error) when it
/// cannot be written. Without --trace it does nothing.
bool StartTrace(const PlayRunOptions& options);

/// Plays the run that the options ask for and returns the exit code.
int RunPlay(const CommandLine& options);
