/*
 * Plays one song on the headless backend and reports its score, or the reason there is none. The
 * song comes from the catalogue, the imported songs or a chart and audio file; the last two become
 * a one-off SongData, while a catalogue song is known by its id alone. RunPlay relies on options
 * that have passed Validate. The engine runs on a recorder wrapped around the backend, and what it
 * captured goes into a replay once the run has ended. Failures give exit code 1, except 2 for an
 * input script that cannot be loaded.
 */
#include "app/spindle-rush/PlayRun.h"

#include "app/spindle-rush/AutoplayInput.h"
#include "app/spindle-rush/CommandLine.h"
#include "app/spindle-rush/GameStart.h"
#include "app/spindle-rush/RunRecording.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/RandomSeed.h"
#include "game/RunTrace.h"
#include "mymusic/MyMusicStore.h"
#include "replay/RecordingBackend.h"
#include "run/HeadlessRun.h"
#include "run/RunSong.h"
#include "songlinks/MyMusicLinks.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>

namespace
{
// Returns 1 so that RunPlay can report and leave in one statement; StartTrace and ApplyInputScript
// use it for the message alone.
int Fail(const std::string& message)
{
    std::fprintf(stderr, "spindle-rush: %s\n", message.c_str());
    return 1;
}

bool HoldsSongs(const std::string& folder)
{
    std::error_code error;
    // The error_code overload makes a missing or unreadable folder answer false instead of
    // throwing.
    return std::filesystem::is_regular_file(folder + "/songs/catalogue.json", error);
}
} // namespace

// An imported song plays as a one-off song whose files are already in the data folder; its result goes to
// the imported songs' own progress afterwards.
SongData ImportedSongData(const mymusic::ImportedSong& imported)
{
    SongData song;
    song.m_id = imported.id;
    song.m_name = imported.FileName();
    song.m_songName = imported.title;
    song.m_artistName = imported.artist;
    song.m_SongDataConfig.m_id = imported.id;
    song.m_SongDataConfig.m_name = song.m_name;
    song.m_SongDataConfig.m_songName = imported.title;
    song.m_SongDataConfig.m_artistName = imported.artist;
    song.m_SongDataConfig.m_isUnlock = true;
    return song;
}

const char* PlayRunOptions::Usage()
{
    return "  --song ID         play catalogue song ID once, headless (with --headless)\n"
           "  --chart FILE --audio FILE  play an encrypted chart with an MP3 as a one-off song\n"
           "  --autoplay MODE   none (default: only the first touch), perfect, keys (the arrow\n"
           "                    keys only), pad (the pad's stick only) or random:SEED:P; headless,\n"
           "                    it also plays every run reached through the menu\n"
           "  --difficulty NAME the song's notes of SuperEasy, Easy (default), Normal, Advanced or\n"
           "                    SuperHard; the song list's remembered choice stays as it is\n"
           "  --trace FILE      write the run's events, one JSON object a line\n"
           "  --assets DIR      the catalogue and song files of DIR/songs in place of the shipped ones\n";
}

// The callbacks keep a reference to `options`, so it must stay alive while the parser is used.
// They judge single values only; combinations wait for Validate, since the options may come in any
// order.
void PlayRunOptions::Register(engine::cli::ArgParser& parser, PlayRunOptions& options)
{
    parser
        .Value("--song",
               [&options](const std::string& text) -> engine::Result<void> {
                   std::int64_t id = 0;
                   // The upper bound lets the cast to int below keep the value; negative ids are
                   // refused.
                   if (!engine::cli::ParseInteger(text, 0, INT32_MAX, id))
                       return engine::Fail("--song needs a song id (a whole number), not \"" + text + "\"");
                   options.song = static_cast<int>(id);
                   return engine::Ok();
               })
        .Value("--autoplay",
               [&options](const std::string& text) {
                   options.autoplay = text;
                   // Kept apart from the text, so that an explicit `--autoplay none` still counts
                   // as given.
                   options.autoplayGiven = true;
                   return engine::Ok();
               })
        .Value("--difficulty",
               [&options](const std::string& text) -> engine::Result<void> {
                   options.difficulty = Nuvari::Data::DifficultyFromName(text);
                   if (options.difficulty) return engine::Ok();
                   return engine::Fail("--difficulty needs SuperEasy, Easy, Normal, Advanced or SuperHard, not \"" +
                                       text + "\"");
               })
        .Value("--trace", options.trace)
        .Value("--chart", options.chart)
        .Value("--audio", options.audio)
        .Value("--assets", options.assets);
}

engine::Result<void> PlayRunOptions::Validate(bool headless) const
{
    // Parsed for its error alone; RunPlay parses the same text again to get the mode.
    SPINDLE_TRY(AutoplayMode::Parse(autoplay));
    if (autoplayGiven && !headless) return engine::Fail("--autoplay needs --headless");
    // The two differ when just one file is given, so the checks after this one can test the chart
    // alone.
    if (chart.empty() != audio.empty()) return engine::Fail("--chart and --audio go together");
    if (difficulty && !Requested()) return engine::Fail("--difficulty needs --song or --chart with --audio");
    if (song && !chart.empty()) return engine::Fail("give either --song or --chart with --audio, not both");
    if (Requested() && !headless) return engine::Fail("a song run needs --headless for now");
    if (!assets.empty() && !HoldsSongs(assets))
        return engine::Fail("--assets " + assets + ": it holds no songs/catalogue.json");
    return engine::Ok();
}

// True when no trace is asked for, so false means that the file could not be opened and that the
// reason has been printed.
bool StartTrace(const PlayRunOptions& options)
{
    if (options.trace.empty()) return true;
    const auto opened = RunTrace::Open(options.trace);
    if (!opened) Fail(opened.ErrorText());
    return opened.HasValue();
}

// An empty path succeeds and leaves the backend without a script. When loading fails, the message
// is printed and the backend is not touched.
bool ApplyInputScript(const std::string& path, engine::HeadlessBackend& backend)
{
    if (path.empty()) return true;
    const auto script = engine::InputScript::Load(path);
    if (!script)
    {
        Fail(script.ErrorText());
        return false;
    }
    backend.SetScript(*script);
    return true;
}

int RunPlay(const CommandLine& options)
{
    const PlayRunOptions& play = options.play;
    std::string error;
    // The command line was validated: the mode parses.
    const AutoplayMode mode = AutoplayMode::Parse(play.autoplay).ValueOr(AutoplayMode{});
    std::optional<SongData> oneOff;
    std::optional<int> songId = play.song;
    // `imported` is looked up in this store and used until after the run, so the store is a local
    // of the whole function.
    mymusic::MyMusicStore myMusic = mymusic::MyMusicStore::Load();
    // Imported songs are looked up first, so an id found here wins over the same id in the
    // catalogue.
    const mymusic::ImportedSong* imported = songId ? myMusic.FindById(*songId) : nullptr;
    if (imported)
    {
        oneOff = ImportedSongData(*imported);
        if (auto loaded = RunSong::LoadAudio(*oneOff); !loaded) return Fail(loaded.ErrorText());
        // Cleared so that the code below treats the run as a one-off: no catalogue fetch, and the
        // song comes from oneOff.
        songId.reset();
    }
    // Validate refuses --song together with --chart, so this never replaces an imported song set
    // just above.
    if (!play.chart.empty())
    {
        auto song = RunSong::FromFiles(play.chart, play.audio);
        if (!song) return Fail(song.ErrorText());
        if (auto loaded = RunSong::LoadAudio(*song); !loaded) return Fail(loaded.ErrorText());
        oneOff = std::move(song).Value();
    }
    // Opened before the engine is built, so a trace that cannot be written ends the run before
    // anything has started.
    if (auto opened = play.trace.empty() ? engine::Ok() : RunTrace::Open(play.trace); !opened)
        return Fail(opened.ErrorText());
    // A recorded run must be repeatable: without --seed one is drawn here and kept in the replay.
    const std::uint32_t seed = options.seed.value_or(std::random_device{}());
    if (!options.seed) engine::RandomSeed::Fix(seed);

    engine::HeadlessBackend backend({.fixedStep = options.fixedStep});
    // A one-off run takes scripted input as a run through the menu does (Escape pauses and resumes it).
    if (!ApplyInputScript(options.inputScript, backend)) return 2;
    // Stands between backend and engine: the engine is given only the recorder, while the script
    // and the automatic player feed the backend beneath. Locals go in reverse order, so the engine
    // is destroyed before the recorder, and the recorder before the backend.
    RecordingBackend recorder(backend);
    engine::Engine engine(recorder);
    // No sound card: the null device's clock moves with each frame, so the song plays at the game's pace.
    engine::NullAudioDevice audio(engine::Audio::Mixer());
    // Nobody hears a headless run: only the clock moves, as if the samples were mixed.
    audio.SetMixing(false);
    engine::EngineSystems::Register(&audio);
    if (auto started = engine.Start(); !started) return Fail(started.ErrorText());
    LogSessionStart("none (headless)", "none (headless)");

    const Autoplay::PointerSink pointer = AutoplayInput::Pointer(backend);
    const Autoplay::KeySink keys = AutoplayInput::Keys(backend);
    // Only a catalogue song still has an id at this point; one-off songs had their audio loaded
    // above.
    if (auto fetched = songId ? HeadlessRun::FetchCatalogueSong(engine, *songId, play.assets) : engine::Ok(); !fetched)
        return Fail(fetched.ErrorText());
    // An imported song plays the difficulty chosen on its row unless --difficulty names another.
    const std::optional<Nuvari::Data::Difficulty> difficulty =
        imported && !play.difficulty ? ChosenDifficulty(*imported) : play.difficulty;
    // Runs of the catalogue's songs and of imported ones are recorded: their song can be found again (an
    // imported one by its audio) where the replay is watched.
    std::optional<Replay> replay;
    // A run from --chart and --audio has neither, so `replay` stays empty for it.
    if (songId || imported)
    {
        // Described before the run because oneOff is moved into it below, and the best score is
        // read from it here.
        auto described = imported
                             ? DescribeImportedRun(*imported, seed, *difficulty, oneOff->m_SongDataConfig.m_bestScore)
                             : DescribeRun(*songId, seed, play.difficulty);
        // A song that cannot be described still plays when no recording was asked for; with
        // --record the run stops here, before any time is spent on it.
        if (described)
            replay = std::move(described).Value();
        else if (!options.record.empty())
            return Fail("cannot record the run: " + described.ErrorText());
    }
    // The block that follows destroys the run before the trace is closed and before the engine
    // goes.
    int code = 0;
    {
        // The branch taken has its value as long as the options named a song: a catalogue run kept
        // songId, and the other two kinds filled oneOff.
        HeadlessRun run =
            oneOff ? HeadlessRun(std::move(*oneOff), mode, pointer, keys) : HeadlessRun(*songId, mode, pointer, keys);
        if (difficulty) run.SetDifficulty(*difficulty);
        run.SetStick(AutoplayInput::Stick(backend));
        const auto wallStart = std::chrono::steady_clock::now();
        // --frames caps the run; 0 leaves the cap to the run's own budget, worked out from the
        // time step.
        const std::uint64_t budget = options.frames ? options.frames : run.FrameBudget(options.fixedStep);
        // Begun only now, so fetching the song and setting up the run are not part of the
        // recording.
        recorder.Begin();
        HeadlessRun::Result result = run.Run(engine, budget);
        recorder.End();
        // Set against the game's own time for the printed speed: 120 s of game in 0.5 s shows as
        // 240x.
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        // An imported song's result is stored here, after the run, and the outcome replaces what
        // the run itself said about saving. A failed write therefore reaches the "not saved"
        // branch below.
        if (result.ended && imported)
            result.saved = RecordImportedRun(*imported, difficulty.value_or(Nuvari::Data::Difficulty::Easy),
                                             result.score, result.stars)
                               .HasValue();
        if (result.ended && !result.saved)
        {
            std::printf("score %d of %d, stars %d, best %d; not saved\n", result.score, result.maxScore, result.stars,
                        result.bestScore);
            code = Fail("the result was not saved: the progress store cannot be written (the log says why)");
        }
        else if (result.ended)
            std::printf("score %d of %d, stars %d, best %d; %llu frames, %.1f s of game in %.3f s (%.0fx)\n",
                        result.score, result.maxScore, result.stars, result.bestScore,
                        static_cast<unsigned long long>(result.frames), result.seconds, wall,
                        wall > 0.0 ? result.seconds / wall : 0.0);
        else
            code = Fail(result.failure);
        // A result that could not be saved can still be recorded: the run only has to have ended
        // and its song to have been described.
        if (replay && result.ended)
        {
            replay->score = result.score;
            replay->stars = result.stars;
            recorder.TakeInto(*replay);
            // Without --record a failed save leaves the exit code alone, since no file was asked
            // for; with it the code becomes 1.
            if (!SaveRecordedRun(*replay, options.record) && !options.record.empty()) code = 1;
        }
        else if (!options.record.empty())
            code = Fail((replay ? "the run did not end, so nothing was recorded to "
                                : "only songs of the catalogue and imported songs are recorded; nothing was "
                                  "written to ") +
                        options.record);
    }
    // Finished, unsaved and failed runs all come through here, because the branches above set
    // `code` instead of returning.
    RunTrace::Close();
    return code;
}
