#include "app/spindle-rush/ReplayRun.h"

#include "app/spindle-rush/CommandLine.h"
#include "app/spindle-rush/DesktopRun.h"
#include "app/spindle-rush/GameStart.h"
#include "app/spindle-rush/PlayRun.h"
#include "app/spindle-rush/RunRecording.h"
#include "app/spindle-rush/WindowReplays.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/RandomSeed.h"
#include "engine/web/WebRequest.h"
#include "game/RunTrace.h"
#include "options/OptionsStore.h"
#include "replay/ReplayBackend.h"
#include "replay/ReplayStore.h"
#include "replay/SessionBackend.h"
#include "run/HeadlessRun.h"
#include "run/RunSong.h"
#include "screens/scene/Scenes.h"
#include "songs/DifficultyProgress.h"
#include "songs/SongDataFactory.h"

#include <chrono>
#include <cstdio>

namespace
{
int Fail(const std::string& message)
{
    std::fprintf(stderr, "spindle-rush: %s\n", message.c_str());
    return 1;
}

/// The song as recorded: the catalogue's record with the best score the player had before the run, kept
/// in memory, so that watching saves no progress.
SongData WatchedSong(const Replay& replay)
{
    SongData song = *SongDataFactory::Instance()->GetSongDataByID(replay.songId);
    song.m_SongDataConfig.m_bestScore = replay.bestScoreBefore;
    return song;
}

/// The song of the replay on this machine, checked to be the one recorded: a catalogue song fetched when it
/// is not here yet, an imported one found by its audio among the imported songs.
engine::Result<SongData> WatchedSongHere(engine::Engine& engine, const Replay& replay, const std::string& assets)
{
    if (IsImportedReplay(replay))
    {
        auto imported = ImportedSongOfReplay(replay);
        if (!imported) return engine::Fail(imported);
        SongData song = ImportedSongData(*imported);
        song.m_SongDataConfig.m_bestScore = replay.bestScoreBefore;
        SPINDLE_TRY(RunSong::LoadAudio(song));
        return song;
    }
    if (auto fetched = HeadlessRun::FetchCatalogueSong(engine, replay.songId, assets); !fetched)
    {
        const auto song = CheckReplaySong(replay);
        return engine::Fail(song ? fetched.ErrorText() : song.ErrorText());
    }
    SPINDLE_TRY(CheckReplaySong(replay));
    return WatchedSong(replay);
}

/// The player's timing options of the recording, for this session only (nothing is saved).
void UseRecordedTiming(const Replay& replay)
{
    GameOptions& timing = OptionsStore::Get();
    timing.m_audioOffsetMs = replay.audioOffsetMs;
    timing.m_compensateLatency = replay.compensateLatency;
}

/// Frames a watched replay may take before its run's first: the menu's first frames and its song's audio.
constexpr std::uint64_t WATCH_START_FRAMES = 600;

/// The device the mixer plays on while it lives.
struct AudioDeviceInUse
{
    explicit AudioDeviceInUse(const engine::IAudioDevice& device) { engine::Audio::SetDevice(&device); }
    ~AudioDeviceInUse() { engine::Audio::SetDevice(nullptr); }
    AudioDeviceInUse(const AudioDeviceInUse&) = delete;
    AudioDeviceInUse& operator=(const AudioDeviceInUse&) = delete;
};

/// A run recorded through the menu is watched in the game's own play scene, headless as in the window.
int WatchHeadless(const CommandLine& options, const Replay& replay)
{
    engine::HeadlessBackend inner({.fixedStep = options.fixedStep});
    SessionBackend session(inner);
    engine::NullAudioDevice audio(engine::Audio::Mixer());
    audio.SetMixing(false);
    engine::EngineSystems::Register(&audio);
    // As in the window, the run takes the recorded device's latency.
    const AudioDeviceInUse device(audio);
    WindowReplays replays(session, WindowReplays::Pace::AsFastAsFrames);
    replays.UseDevice(&audio);
    engine::Engine engine(session);
    if (auto started = engine.Start(); !started) return Fail(started.ErrorText());
    LogSessionStart("none (headless)", "none (headless)");
    if (!StartGame(options)) return 1;
    replays.Register();
    Scenes::EnsureManagers();
    if (auto watched = replays.Watch(options.replay); !watched)
    {
        EndGame();
        return Fail(watched.ErrorText());
    }
    // Room for the menu to load the song before the run's own frames.
    const std::uint64_t budget = replay.FrameCount() + WATCH_START_FRAMES;
    for (std::uint64_t frame = 0; frame < budget && !replays.WatchedRunEnded() && replays.Failure().empty(); ++frame)
    {
        // A song fetched first comes in real time: the frames wait for its transfer, not past it.
        engine::WebRequest::WaitForRunningTransfers(std::chrono::milliseconds(50));
        engine.RunFrame();
    }
    EndGame();
    if (!replays.Failure().empty()) return Fail(replays.Failure());
    if (!replays.WatchedRunEnded()) return Fail("the replay did not reach the run's end");
    if (replays.WatchedScore() != replay.score || replays.WatchedStars() != replay.stars)
        return Fail("the replay went otherwise than recorded: score " + std::to_string(replays.WatchedScore()) +
                    ", stars " + std::to_string(replays.WatchedStars()) + " (recorded: score " +
                    std::to_string(replay.score) + ", stars " + std::to_string(replay.stars) + ")");
    std::printf("replay of song %d: score %d, stars %d, as recorded\n", replay.songId, replay.score, replay.stars);
    return 0;
}
} // namespace

int RunReplay(const CommandLine& options)
{
    auto loaded = ReplayStore::Load(options.replay);
    if (!loaded) return Fail(options.replay + ": " + loaded.ErrorText());
    const Replay& replay = *loaded;
    if (!options.headless) return RunDesktop(options);
    // A measured clock: the run was played through the menu, in a window.
    if (replay.fixedStep == 0.0) return WatchHeadless(options, replay);
    engine::RandomSeed::Fix(replay.seed);
    UseRecordedTiming(replay);
    if (auto opened = options.play.trace.empty() ? engine::Ok() : RunTrace::Open(options.play.trace); !opened)
        return Fail(opened.ErrorText());

    engine::HeadlessBackend inner({.fixedStep = replay.fixedStep > 0.0 ? replay.fixedStep : options.fixedStep});
    ReplayBackend backend(inner, replay);
    engine::Engine engine(backend);
    engine::NullAudioDevice audio(engine::Audio::Mixer());
    audio.SetMixing(false);
    audio.SetLatency(replay.deviceLatency);
    engine::EngineSystems::Register(&audio);
    if (auto started = engine.Start(); !started) return Fail(started.ErrorText());
    LogSessionStart("none (headless)", "none (headless)");

    auto watched = WatchedSongHere(engine, replay, options.play.assets);
    if (!watched) return Fail(watched.ErrorText());
    const auto difficulty = DifficultyProgress::FromCountedFromEasy(replay.difficulty);
    if (!difficulty)
        return Fail("the replay's difficulty (" + std::to_string(replay.difficulty) +
                    ") is not one of this game's: it was recorded with " + replay.gameVersion);
    int code = 0;
    {
        const auto ignore = [](auto, auto) {};
        HeadlessRun run(std::move(watched).Value(), AutoplayMode{}, ignore, ignore);
        run.SetDifficulty(*difficulty);
        backend.Begin();
        const HeadlessRun::Result result = run.Run(engine, replay.FrameCount() + 1);
        if (!result.ended)
            code = Fail("the replay did not reach the run's end: " + result.failure);
        else if (result.score != replay.score || result.stars != replay.stars)
            code = Fail("the replay went otherwise than recorded: score " + std::to_string(result.score) + ", stars " +
                        std::to_string(result.stars) + " (recorded: score " + std::to_string(replay.score) +
                        ", stars " + std::to_string(replay.stars) + ")");
        else
            std::printf("replay of song %d: score %d of %d, stars %d, as recorded\n", replay.songId, result.score,
                        result.maxScore, result.stars);
    }
    RunTrace::Close();
    return code;
}
