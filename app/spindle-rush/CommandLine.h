#pragma once

#include "app/spindle-rush/PlayRun.h"
#include "app/spindle-rush/ServerOption.h"
#include "engine/cli/ArgParser.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// The options of the game executable.
struct CommandLine
{
    bool headless = false;
    bool help = false;
    bool version = false;
    bool quiet = false;       // warnings and errors only
    bool verbose = false;     // debug lines too
    std::uint64_t frames = 0; // 0: until the game quits
    double fixedStep = 1.0 / 60.0;
    std::string inputScript;
    /// Records the session's run to this file (a replay), besides keeping it in the data folder.
    std::string record;
    /// Plays this replay (headless: as fast as it goes, with --trace of its run).
    std::string replay;
    /// The speed a replay watched in the window starts at.
    double replaySpeed = 1.0;
    bool replaySpeedGiven = false;
    /// Lists the replays kept in the data folder and exits.
    bool listReplays = false;
    std::string dataDir;
    /// The start-up settings file in place of BuildGame/BuildSetting.json (data folder, then assets).
    std::string settings;
    std::optional<std::uint32_t> seed; // unset: random choices differ from run to run
    PlayRunOptions play;
    /// --add-song FILE...: audio files (or folders of them) to import as songs of the player's own.
    bool addSong = false;
    std::vector<std::string> addSongFiles;
    ServerOption server;
    /// Write a PNG of the window after the last frame (with --frames N, else after 60 frames) and exit.
    std::string screenshot;
    /// The local ad network's settings ("fill=0.5,latency=1.5,video=3,seed=7"); empty: the defaults.
    std::string ads;

    /// The options, or the usage error for the player (exit code 2). After --help or --version only `help` or
    /// `version` is set.
    static engine::Result<CommandLine> Parse(const std::vector<std::string>& args);
    static const char* Usage();
    /// Usage() with the song-run options.
    static std::string FullUsage();
    /// The program's help, version and usage-error texts.
    static engine::cli::ArgParser Conventions();
};
