/*
 * Turns the argument list into a CommandLine in two stages: the parser fills the fields one option
 * at a time, then Parse checks the combinations that no single option can judge. The option
 * callbacks hold references into the options object, so it must stay in place while its parser is
 * used. Help and version return before the combination checks, so they work beside options that
 * would otherwise clash. The first failure found is returned as a Result and nothing is printed
 * here.
 */
#include "app/spindle-rush/CommandLine.h"

#include "ads/network/AdNetworkConfig.h"

#include <charconv>
#include <cmath>

namespace
{
const char* PROGRAM = "spindle-rush";

// Accepts the text only when the whole of it is a number in range: "0.02" passes, while "0.02s"
// stops short of its end and is refused. On failure `out` keeps its earlier value.
engine::Result<void> ReadSeconds(const std::string& text, double& out)
{
    double value = 0.0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "nan", which both range comparisons would let through, so isfinite has
    // to refuse it.
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(value) || value <= 0.0 ||
        value > 1.0)
        return engine::Fail("--fixed-step needs seconds above 0 and at most 1, not \"" + text + "\"");
    out = value;
    return engine::Ok();
}

/// A replay brings its own song, seed and input; recording needs a song the catalogue knows.
engine::Result<void> CheckReplayOptions(const CommandLine& options)
{
    if (!options.replay.empty() && !options.inputScript.empty())
        return engine::Fail("--replay and --input cannot go together: the replay holds the run's input");
    if (!options.replay.empty() && !options.record.empty())
        return engine::Fail("--replay and --record cannot go together");
    // autoplayGiven is tested and not the mode's text, so even `--autoplay none` beside a replay
    // is refused.
    if (!options.replay.empty() && (options.play.Requested() || options.play.autoplayGiven))
        return engine::Fail("--replay plays its own song: --song, --chart, --audio and --autoplay cannot go with it");
    // replaySpeed is already 1.0 by default, so the flag is what tells an explicit `--replay-speed
    // 1` from none.
    if (options.replaySpeedGiven && options.replay.empty()) return engine::Fail("--replay-speed needs --replay");
    // In the window the session's first finished run is recorded; headless, a song run.
    if (!options.record.empty() && options.headless && !options.play.song)
        return engine::Fail("--record needs a catalogue song (--headless --song ID), or the window");
    return engine::Ok();
}

engine::cli::ArgParser MakeParser(CommandLine& options)
{
    engine::cli::ArgParser parser(PROGRAM, CommandLine::FullUsage());
    // Loose words are taken here whether or not --add-song is given; Parse compares the two
    // afterwards.
    parser.Flag("--headless", options.headless)
        .Flag("--add-song", options.addSong)
        .Positionals(options.addSongFiles, 0, 4096)
        .Flag("--quiet", options.quiet)
        .Flag("--verbose", options.verbose)
        .Value("--frames", engine::cli::CountOption("--frames", options.frames))
        .Value("--fixed-step", [&options](const std::string& text) { return ReadSeconds(text, options.fixedStep); })
        .Value("--seed",
               [&options](const std::string& text) -> engine::Result<void> {
                   std::int64_t seed = 0;
                   // Read as 64 bits and bounded to 32, so the narrowing cast below loses nothing:
                   // 4294967296 is refused instead of wrapping to 0.
                   if (!engine::cli::ParseInteger(text, 0, 0xFFFFFFFFll, seed))
                       return engine::Fail(engine::cli::IntegerError("--seed", text, 0, 0xFFFFFFFFll));
                   options.seed = static_cast<std::uint32_t>(seed);
                   return engine::Ok();
               })
        .Value("--input", engine::cli::FileOption("--input", options.inputScript))
        .Flag("--replays", options.listReplays)
        .Value("--record", options.record)
        .Value("--replay", options.replay)
        .Value("--replay-speed",
               [&options](const std::string& text) -> engine::Result<void> {
                   // Compared as text, so "1.0" is refused although it names the same speed as
                   // "1". Only the three accepted texts go on, which lets the last branch below
                   // stand for 2.
                   if (text != "0.5" && text != "1" && text != "2")
                       return engine::Fail("--replay-speed needs 0.5, 1 or 2, not \"" + text + "\"");
                   options.replaySpeed = text == "0.5" ? 0.5 : text == "1" ? 1.0 : 2.0;
                   options.replaySpeedGiven = true;
                   return engine::Ok();
               })
        .Value("--screenshot", options.screenshot)
        .Value("--data-dir", options.dataDir)
        .Value("--settings", engine::cli::FileOption("--settings", options.settings))
        .Value("--ads", [&options](const std::string& text) -> engine::Result<void> {
            // The parsed config is dropped: parsing here only rejects bad settings early, and the
            // text itself is what is kept.
            if (const auto config = AdNetworkConfig::Parse(text); !config) return engine::Fail("--ads: ", config);
            options.ads = text;
            return engine::Ok();
        });
    // These two groups add their options to the same parser and fill members of the same object,
    // so one pass reads the whole command line.
    ServerOption::Register(parser, options.server);
    PlayRunOptions::Register(parser, options.play);
    return parser;
}
} // namespace

const char* CommandLine::Usage()
{
    // The defaults quoted here are written by hand: 0.0166667 stands for the 1.0 / 60.0 of
    // CommandLine::fixedStep, and the 60 screenshot frames are set in Parse. A change there needs
    // one here too.
    return "usage: spindle-rush [options]\n"
           "  --headless        run without a window: fixed time step, no sound card, no display\n"
           "  --frames N        stop after N frames and print the frame count (default: until quit)\n"
           "  --fixed-step S    seconds per headless frame (default 0.0166667, one sixtieth)\n"
           "  --input FILE      scripted input for a headless run (pointer, keys, reachability)\n"
           "  --record FILE     record the session's run (in the window: its first finished one) to FILE,\n"
           "                    a replay to watch or share\n"
           "  --replays         list the kept replays: the best run of each song and the recent ones\n"
           "  --replay FILE     watch the replay FILE in the window (Escape or P pauses, 1 2 3 play it at\n"
           "                    0.5x 1x 2x); with --headless, as fast as it goes (--trace writes its run's trace)\n"
           "  --replay-speed X  the speed a watched replay starts at: 0.5, 1 (default) or 2\n"
           "  --data-dir DIR    folder for saved progress and downloaded songs\n"
           "  --settings FILE   start-up settings in place of BuildGame/BuildSetting.json\n"
           "  --screenshot FILE run N frames in the window (--frames, default 60), save a PNG of it, exit\n"
           "  --seed N          fixed seed for the game's random choices, so a run can be repeated exactly\n"
           "  --ads SETTINGS    the local ad network: fill=F (also fill-interstitial, fill-rewarded, fill-banner),\n"
           "                    latency=S, open=S, video=S, rewarded-notice=1|0, code=N, description=TEXT, seed=N,\n"
           "                    banner=top|bottom|none (a banner once the ads start; none by default); "
           "comma-separated\n"
           "  --add-song FILE...  import audio files (MP3, Ogg Vorbis, Opus, FLAC, WAV) or folders of them\n"
           "                    as songs of your own, charted from their audio; prints each song's id\n"
           "  --quiet           log warnings and errors only\n"
           "  --verbose         log debug lines too\n";
}

std::string CommandLine::FullUsage()
{
    return std::string(Usage()) + ServerOption::Usage() + PlayRunOptions::Usage();
}

engine::Result<CommandLine> CommandLine::Parse(const std::vector<std::string>& args)
{
    CommandLine options;
    const auto outcome = MakeParser(options).Parse(args);
    if (!outcome) return engine::Fail(outcome);
    switch (*outcome)
    {
    case engine::cli::ArgParser::Outcome::Help: options.help = true; return options;
    case engine::cli::ArgParser::Outcome::Version: options.version = true; return options;
    case engine::cli::ArgParser::Outcome::Run: break;
    }
    if (options.quiet && options.verbose) return engine::Fail("--quiet and --verbose cannot go together");
    if (!options.screenshot.empty() && options.headless)
        return engine::Fail("--screenshot needs the window; it cannot be used with --headless");
    // True when exactly one of the two is present: the flag without files, or files without the
    // flag. In the second case the list is not empty, so front() has a word to quote.
    if (options.addSong != !options.addSongFiles.empty())
        return engine::Fail(options.addSong ? "--add-song needs at least one audio file or folder"
                                            : "unexpected argument '" + options.addSongFiles.front() +
                                                  "' (files go after --add-song)");
    if (options.addSong && (options.play.Requested() || !options.screenshot.empty()))
        return engine::Fail("--add-song goes alone (with --data-dir)");
    // Zero means until the game quits, which gives no set last frame to picture, so it becomes 60
    // here; `--frames 10` stays 10.
    if (!options.screenshot.empty() && options.frames == 0) options.frames = 60;
    // Checked before the song options, so `--replay FILE --autoplay perfect` without --headless is
    // told about the clash with the replay and not about the missing --headless.
    SPINDLE_TRY(CheckReplayOptions(options));
    SPINDLE_TRY(options.play.Validate(options.headless));
    return options;
}

engine::cli::ArgParser CommandLine::Conventions()
{
    // No options are registered on this parser, so it serves for the help, version and usage texts
    // and not for reading arguments.
    return engine::cli::ArgParser(PROGRAM, FullUsage());
}
