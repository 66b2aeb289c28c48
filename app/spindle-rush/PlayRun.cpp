#include "app/spindle-rush/PlayRun.h"

#include "app/spindle-rush/CommandLine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "game/RunTrace.h"
#include "game/run/HeadlessRun.h"
#include "game/run/RunSong.h"

#include <charconv>
#include <chrono>
#include <cstdio>

namespace
{
int Fail(const std::string& message)
{
    std::fprintf(stderr, "spindle-rush: %s\n", message.c_str());
    return 1;
}

/// The song id of --song; nullopt with `error` set when it is not a number.
std::optional<int> SongId(const std::string& text, std::string& error)
{
    int id = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), id);
    if (parsed.ec == std::errc() && parsed.ptr == text.data() + text.size()) return id;
    error = "--song needs a song id, not \"" + text + "\"";
    return std::nullopt;
}
} // namespace

const char* PlayRunOptions::Usage()
{
    return "  --song ID         play catalogue song ID once, headless (with --headless)\n"
           "  --chart FILE --audio FILE  play an encrypted chart with an MP3 as a one-off song\n"
           "  --autoplay MODE   none (default: only the first touch), perfect, keys (the arrow\n"
           "                    keys only), or random:SEED:P\n"
           "  --trace FILE      write the run's events, one JSON object a line\n"
           "  --assets DIR      the catalogue and song files of DIR/songs in place of the shipped ones\n";
}

bool PlayRunOptions::TryParse(const std::vector<std::string>& args, std::size_t& i, PlayRunOptions& options,
                              std::string& error)
{
    const std::string& arg = args[i];
    std::string* field = arg == "--song"       ? &options.song
                         : arg == "--autoplay" ? &options.autoplay
                         : arg == "--trace"    ? &options.trace
                         : arg == "--chart"    ? &options.chart
                         : arg == "--audio"    ? &options.audio
                         : arg == "--assets"   ? &options.assets
                                               : nullptr;
    if (!field) return false;
    if (i + 1 >= args.size() || args[i + 1].empty())
    {
        error = arg + " needs a value";
        return true;
    }
    *field = args[++i];
    return true;
}

bool PlayRunOptions::Validate(bool headless, std::string& error) const
{
    std::string autoplayError;
    if (!AutoplayMode::Parse(autoplay, autoplayError))
        error = autoplayError;
    else if (chart.empty() != audio.empty())
        error = "--chart and --audio go together";
    else if (!song.empty() && !chart.empty())
        error = "give either --song or --chart with --audio, not both";
    else if (Requested() && !headless)
        error = "a song run needs --headless for now";
    return error.empty();
}

bool StartTrace(const PlayRunOptions& options)
{
    std::string error;
    if (options.trace.empty() || RunTrace::Open(options.trace, error)) return true;
    Fail(error);
    return false;
}

int RunPlay(const CommandLine& options)
{
    const PlayRunOptions& play = options.play;
    std::string error;
    const AutoplayMode mode = *AutoplayMode::Parse(play.autoplay, error);
    std::optional<SongData> oneOff;
    std::optional<int> songId;
    if (!play.chart.empty())
    {
        oneOff = RunSong::FromFiles(play.chart, play.audio, error);
        if (!oneOff || !RunSong::LoadAudio(*oneOff, error)) return Fail(error);
    }
    else if (!(songId = SongId(play.song, error)))
        return Fail(error);
    if (!play.trace.empty() && !RunTrace::Open(play.trace, error)) return Fail(error);

    engine::HeadlessBackend backend({.fixedStep = options.fixedStep});
    engine::Engine engine(backend);
    // No sound card: the null device's clock moves with each frame, so the song plays at the game's pace.
    engine::NullAudioDevice audio(engine::Audio::Mixer());
    engine::EngineSystems::Register(&audio);
    if (!engine.Start(error)) return Fail(error);

    const auto pointer = [&backend](Autoplay::PointerAction action, engine::Vector2 position) {
        backend.InjectPointer(action == Autoplay::PointerAction::Down, position);
    };
    const auto keys = [&backend](engine::KeyCode key, bool down) {
        engine::ScriptedEvent event;
        event.kind = down ? engine::ScriptedEvent::Kind::KeyDown : engine::ScriptedEvent::Kind::KeyUp;
        event.key = key;
        backend.Inject(event);
    };
    if (songId && !HeadlessRun::FetchCatalogueSong(engine, *songId, play.assets, error)) return Fail(error);
    int code = 0;
    {
        HeadlessRun run =
            oneOff ? HeadlessRun(std::move(*oneOff), mode, pointer, keys) : HeadlessRun(*songId, mode, pointer, keys);
        const auto wallStart = std::chrono::steady_clock::now();
        const std::uint64_t budget = options.frames ? options.frames : run.FrameBudget(options.fixedStep);
        const HeadlessRun::Result result = run.Run(engine, budget);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        if (result.ended)
            std::printf("score %d of %d, stars %d, best %d; %llu frames, %.1f s of game in %.3f s (%.0fx)\n",
                        result.score, result.maxScore, result.stars, result.bestScore,
                        static_cast<unsigned long long>(result.frames), result.seconds, wall,
                        wall > 0.0 ? result.seconds / wall : 0.0);
        else
            code = Fail(result.failure);
    }
    RunTrace::Close();
    return code;
}
