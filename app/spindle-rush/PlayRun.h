#pragma once

#include "chart/Difficulty.h"
#include "engine/cli/ArgParser.h"
#include "mymusic/MyMusicStore.h"
#include "songs/SongData.h"

#include <optional>
#include <string>

struct CommandLine;

/// The options of a whole headless run of one song.
struct PlayRunOptions
{
    std::optional<int> song; // catalogue id
    std::string autoplay = "none";
    /// --autoplay was given: headless, it then plays every run, also those reached through the menu.
    bool autoplayGiven = false;
    std::string trace;
    std::string chart;
    std::string audio;
    std::string assets;
    /// --difficulty: the band of the chart the run plays; Easy unless given.
    std::optional<Nuvari::Data::Difficulty> difficulty;

    bool Requested() const { return song || !chart.empty() || !audio.empty(); }
    /// Adds these options to the parser, read into `options`.
    static void Register(engine::cli::ArgParser& parser, PlayRunOptions& options);
    /// Checks the options that belong together; the usage error when they do not.
    engine::Result<void> Validate(bool headless) const;
    static const char* Usage();
};

/// Opens the --trace file for a run in the window; false (with the reason on standard error) when it
/// cannot be written. Without --trace it does nothing.
bool StartTrace(const PlayRunOptions& options);

/// Plays the run that the options ask for and returns the exit code.
int RunPlay(const CommandLine& options);

namespace engine
{
class HeadlessBackend;
}
/// Feeds the --input script (when given) to a headless backend; false, with the reason on standard error,
/// when it cannot be read.
bool ApplyInputScript(const std::string& path, engine::HeadlessBackend& backend);

/// An imported song as a one-off song whose files are already in the data folder (its audio not loaded yet).
SongData ImportedSongData(const mymusic::ImportedSong& imported);
