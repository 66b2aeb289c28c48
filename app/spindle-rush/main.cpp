#include "ads/network/LocalAdNetwork.h"
#include "app/spindle-rush/AddSongRun.h"
#include "app/spindle-rush/AutoplayInput.h"
#include "app/spindle-rush/CommandLine.h"
#include "app/spindle-rush/DesktopRun.h"
#include "app/spindle-rush/GameStart.h"
#include "app/spindle-rush/PlayRun.h"
#include "app/spindle-rush/ReplayList.h"
#include "app/spindle-rush/ReplayRun.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/cli/ArgParser.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/RandomSeed.h"
#include "engine/storage/AssetFolder.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/DataFolderLock.h"
#include "engine/web/WebRequest.h"
#include "foundation/PlatformLog.h"
#include "mymusic/MyMusicFolder.h"
#include "replay/ReplayStore.h"
#include "songs/FileUtilities.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace
{
/// One running game per data folder; then the unfinished save files of an earlier, killed run can go.
bool ClaimDataFolder()
{
    const std::string folder = engine::DataFolder::Get();
    if (auto claimed = engine::DataFolderLock::Acquire(folder); !claimed)
    {
        std::fprintf(stderr, "spindle-rush: %s\n", claimed.ErrorText().c_str());
        return false;
    }
    Nuvari::Utils::FileUtilities::RemoveStaleTempFiles(folder);
    return true;
}

int RunHeadless(const CommandLine& options)
{
    // A download runs in real time: while one is in flight, frames take real time as a window's would, so
    // the downloader's stall limit (counted in frames) means what it means there.
    engine::HeadlessBackend backend(
        {.fixedStep = options.fixedStep, .paceWhile = [] { return engine::WebRequest::RunningTransfers() > 0; }});
    if (!ApplyInputScript(options.inputScript, backend)) return 2;
    engine::Engine engine(backend);
    // No sound card headless: the null device's clock moves with each frame, so the music clock runs.
    engine::NullAudioDevice audio(engine::Audio::Mixer());
    // Nobody hears a headless run: only the clock moves, as if the samples were mixed.
    audio.SetMixing(false);
    engine::EngineSystems::Register(&audio);
    if (auto started = engine.Start(); !started)
    {
        std::fprintf(stderr, "spindle-rush: %s\n", started.ErrorText().c_str());
        return 1;
    }
    if (options.play.autoplayGiven)
        // The command line was validated: the mode parses.
        AutoplayInput::DriveEveryRun(AutoplayMode::Parse(options.play.autoplay).ValueOr(AutoplayMode{}), backend);
    LogSessionStart("none (headless)", "none (headless)");
    if (!StartGame(options)) return 1;
    if (options.frames == 0) std::fprintf(stderr, "spindle-rush: running headless until the game quits\n");
    const std::uint64_t frames = engine.Run(options.frames);
    EndGame();
    std::printf("frames: %llu\n", static_cast<unsigned long long>(frames));
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    const auto options = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    const engine::cli::ArgParser conventions = CommandLine::Conventions();
    if (!options) return conventions.UsageError(options.ErrorText());
    if (options->help || options->version)
    {
        std::fputs((options->help ? conventions.HelpText() : conventions.VersionText() + "\n").c_str(), stdout);
        return 0;
    }
    if (!options->settings.empty() && !std::ifstream(options->settings))
    {
        std::fprintf(stderr, "spindle-rush: cannot read the settings file %s\n", options->settings.c_str());
        return 1;
    }
    // A window that cannot open touches nothing of the player's: it is found out before any folder is made.
    if (!options->headless && !options->play.Requested() && !options->addSong && !options->listReplays)
        if (const auto desktop = CheckDesktop(); !desktop)
        {
            std::fprintf(stderr, "spindle-rush: %s\n", desktop.ErrorText().c_str());
            return 1;
        }
    // A folder the player named must work; only the default one may fall back to a session in memory.
    if (!options->dataDir.empty())
    {
        if (auto usable = engine::DataFolder::CheckUsable(options->dataDir); !usable)
            return conventions.UsageError("--data-dir " + options->dataDir + ": " + usable.ErrorText());
        engine::DataFolder::Set(options->dataDir);
    }
    if (auto located = engine::AssetFolder::Locate(); !located)
    {
        std::fprintf(stderr, "spindle-rush: %s\n", located.ErrorText().c_str());
        return 1;
    }
    engine::RandomSeed::Fix(options->seed);
    if (auto applied = options->server.Apply(); !applied) return conventions.UsageError(applied.ErrorText());
    if (auto applied = options->ads.empty() ? engine::Ok() : LocalAdNetwork::SetCommandLine(options->ads); !applied)
        return conventions.UsageError("--ads: " + applied.ErrorText());
    PlatformLog::SetLevel(options->quiet     ? engine::LogLevel::Warning
                          : options->verbose ? engine::LogLevel::Debug
                                             : engine::LogLevel::Info);
    // The log file keeps every line; the terminal the few a player must read, unless asked for all.
    PlatformLog::SetTerminal(options->verbose ? PlatformLog::Terminal::Everything : PlatformLog::Terminal::Attention);
    PlatformLog::CaptureEngineLog();
    if (options->listReplays)
    {
        std::fputs(ReplayListText(ReplayStore::DataFolderReplays()).c_str(), stdout);
        return 0;
    }
    if (!ClaimDataFolder()) return 1;
    if (options->addSong) return RunAddSongs(*options);
    // Audio files the player put into my-music/ become songs before anything reads the song list.
    mymusic::PickUpMyMusicFolder(engine::DataFolder::Get());
    if (!options->replay.empty()) return RunReplay(*options);
    if (options->play.Requested()) return RunPlay(*options);
    if (!StartTrace(options->play)) return 1;
    return options->headless ? RunHeadless(*options) : RunDesktop(*options);
}
