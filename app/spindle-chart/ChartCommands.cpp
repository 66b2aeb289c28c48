/*
 * Runs one chart command from a command line. RunChartCommand chooses by the first argument; the
 * chosen command parses its options, checks the number of files, reads its input and writes either
 * a listing to the stream or a new file. The listing commands decrypt the chart first unless
 * --plain is given, and do all reading and note generation before the first byte of output.
 * Failures leave as exceptions, with UsageError kept for a command line that is wrong in itself.
 */
#include "app/spindle-chart/ChartCommands.h"

#include "app/spindle-chart/ChartJson.h"
#include "app/spindle-chart/FileBytes.h"
#include "audiochart/AudioChart.h"
#include "chart/BandReport.h"
#include "chart/BinaryContentFile.h"
#include "chart/ChartErrors.h"
#include "chart/ContentNoteGenerator.h"
#include "chart/CryptoHelper.h"
#include "chart/NoteGeneration.h"

#include <cstdio>
#include <optional>
#include <stdexcept>

namespace spindle_chart
{

namespace
{

using Nuvari::Data::Difficulty;
using Nuvari::Data::NoteData;

// What follows the command name. An unset difficulty means that none was named, and the command
// chooses the default.
struct Options
{
    std::vector<std::string> positional;
    bool plain = false;
    std::optional<std::string> difficulty;
};

// Expects the command name in args[0], so parsing starts at 1. Options and files may come in any
// order. Without allowDifficulty, --difficulty is refused like an unknown option. A lone "-"
// counts as a file name, while a file whose name starts with a dash has to be given as "./-name".
Options ParseOptions(const std::vector<std::string>& args, bool allowDifficulty)
{
    Options options;
    for (size_t i = 1; i < args.size(); ++i)
    {
        const std::string& arg = args[i];
        if (arg == "--plain")
            options.plain = true;
        else if (allowDifficulty && arg == "--difficulty")
        {
            if (i + 1 >= args.size()) throw UsageError("--difficulty needs a name");
            // Takes the next argument whatever it looks like, and steps over it so that it is not
            // read as a file. When the option is repeated, the last name wins.
            options.difficulty = args[++i];
        }
        else if (allowDifficulty && arg.rfind("--difficulty=", 0) == 0)
            options.difficulty = arg.substr(std::string("--difficulty=").size());
        else if (arg.size() > 1 && arg[0] == '-')
            throw UsageError("unknown option '" + arg + "' for '" + args[0] + "'");
        else
            options.positional.push_back(arg);
    }
    return options;
}

void ExpectFiles(const Options& options, size_t count, const std::string& command)
{
    if (options.positional.size() != count)
        throw UsageError("'" + command + "' takes " + std::to_string(count) + (count == 1 ? " file" : " files") +
                         ", got " + std::to_string(options.positional.size()));
}

// `midi` is the plain MIDI file (a chart is decrypted first).
std::vector<NoteData> GenerateNotes(const std::vector<uint8_t>& midi, Difficulty difficulty)
{
    // Both callbacks write into these locals by reference and the outcome is read right after the
    // call, so this relies on the generator reporting before it returns.
    std::optional<std::vector<NoteData>> result;
    std::optional<std::string> error;
    auto onComplete = [&](std::vector<NoteData> notes) { result = std::move(notes); };
    auto onError = [&](const std::string& text) { error = text; };
    Nuvari::Data::ContentNoteGenerator().GenerateNotes(midi, difficulty, nullptr, onComplete, onError);
    // An error wins even if notes were delivered too.
    if (error) throw Nuvari::NoteGenerationError(*error);
    // Reached when neither callback ran; an empty list of notes still counts as a result.
    if (!result) throw Nuvari::NoteGenerationError("No notes were generated");
    // The move is needed because the list sits inside the optional; a plain return of it would
    // copy every note.
    return std::move(*result);
}

// The listing ends with a newline; a stream that failed on the way is an error of its own.
void Finish(JsonWriter& writer)
{
    // Raw adds no comma, which would otherwise follow the closed array or object.
    writer.Raw("\n");
    // The writer's destructor finishes too, but drops the outcome, so this explicit call is what
    // makes a failed write known.
    if (!writer.Finish()) throw std::runtime_error("Cannot write the output");
}

void NotesCommand(const std::vector<std::string>& args, std::FILE* out)
{
    const Options options = ParseOptions(args, true);
    ExpectFiles(options, 1, args[0]);
    Difficulty difficulty = Difficulty::Easy;
    if (options.difficulty)
    {
        // The name is resolved before the file is opened, so a mistyped difficulty is reported
        // without reading the chart.
        const std::optional<Difficulty> named = Nuvari::Data::DifficultyFromName(*options.difficulty);
        if (!named)
            throw UsageError("unknown difficulty '" + *options.difficulty +
                             "' (SuperEasy, Easy, Normal, Advanced or SuperHard)");
        difficulty = *named;
    }
    std::vector<uint8_t> bytes = ReadFileBytes(options.positional[0]);
    // Decrypts within the same buffer, so from here on it holds plain MIDI with or without
    // --plain.
    if (!options.plain) Nuvari::Content::CryptoHelper::DeCryptContentFileInPlace(bytes);
    const std::vector<NoteData> notes = GenerateNotes(bytes, difficulty);
    JsonWriter writer(out);
    WriteNotesJson(notes, writer);
    Finish(writer);
}

// One line per difficulty: how many notes, how close they come, and how many notes each key (lane) of the
// band has.
void BandsCommand(const std::vector<std::string>& args, std::FILE* out)
{
    const Options options = ParseOptions(args, false);
    ExpectFiles(options, 1, args[0]);
    std::vector<uint8_t> bytes = ReadFileBytes(options.positional[0]);
    if (!options.plain) Nuvari::Content::CryptoHelper::DeCryptContentFileInPlace(bytes);
    // The whole report is gathered first, so a failure at a later difficulty prints nothing
    // instead of a partial table.
    std::string text;
    // Counts on the enum's values running from 0 without gaps up to NUM_TYPE. The chart is read
    // and decrypted once and serves every pass.
    for (int d = 0; d < static_cast<int>(Difficulty::NUM_TYPE); ++d)
    {
        const auto difficulty = static_cast<Difficulty>(d);
        const Nuvari::Data::BandReport report = Nuvari::Data::ReportBand(difficulty, GenerateNotes(bytes, difficulty));
        // Holds just the fixed columns, which snprintf cuts off if they ever outgrow it. The keys
        // are appended to the string instead, as their number varies: lanes 1 and 2 with 40 and 38
        // notes add " 1:40 2:38".
        char line[200];
        std::snprintf(line, sizeof line,
                      "%-9s %4zu notes %5.2f/s  shortest %.3f s  median %.3f s  under %.1f s %zu  keys",
                      std::string(Nuvari::Data::ToString(difficulty)).c_str(), report.notes, report.notesPerSecond,
                      report.shortestGap, report.medianGap, Nuvari::Data::BandReport::CLOSE_GAP, report.closeGaps);
        text += line;
        for (const auto& [key, count] : report.keys) text += " " + std::to_string(key) + ":" + std::to_string(count);
        text += "\n";
    }
    // The flush matters because a full disk may show up only when the buffered text is really
    // written.
    if (std::fputs(text.c_str(), out) < 0 || std::fflush(out) != 0) throw std::runtime_error("Cannot write the output");
}

void DumpCommand(const std::vector<std::string>& args, std::FILE* out)
{
    const Options options = ParseOptions(args, false);
    ExpectFiles(options, 1, args[0]);
    std::vector<uint8_t> bytes = ReadFileBytes(options.positional[0]);
    if (!options.plain) Nuvari::Content::CryptoHelper::DeCryptContentFileInPlace(bytes);
    // The chart is parsed before the writer exists, so a malformed one raises its error with no
    // JSON begun.
    const Nuvari::Synth::BinaryContent::BinaryContentFile file(bytes);
    JsonWriter writer(out);
    WriteFileJson(file, writer);
    Finish(writer);
}

void CipherCommand(const std::vector<std::string>& args, bool encrypt)
{
    const Options options = ParseOptions(args, false);
    // The shared parser accepts --plain everywhere, so commands with a fixed direction have to
    // refuse it themselves.
    if (options.plain) throw UsageError("'" + args[0] + "' takes no --plain");
    ExpectFiles(options, 2, args[0]);
    const std::vector<uint8_t> input = ReadFileBytes(options.positional[0]);
    const std::vector<uint8_t> output = encrypt ? Nuvari::Content::CryptoHelper::EnCryptContentFile(input)
                                                : Nuvari::Content::CryptoHelper::DeCryptContentFile(input);
    // The input is already in memory by now, so IN and OUT may name the same file.
    WriteFileAtomically(options.positional[1], output);
}

void FromAudioCommand(const std::vector<std::string>& args)
{
    const Options options = ParseOptions(args, false);
    if (options.plain) throw UsageError("'" + args[0] + "' takes no --plain");
    ExpectFiles(options, 2, args[0]);
    const engine::Result<std::vector<uint8_t>> chart = audiochart::ChartFromAudioFile(options.positional[0]);
    // Turns the failed result into an exception like those of the other commands, with the audio
    // file's name in front.
    if (!chart) throw std::runtime_error(options.positional[0] + ": " + chart.ErrorText());
    WriteFileAtomically(options.positional[1], *chart);
}

} // namespace

// Ends with the bare heading "Options:", so that option lines can be appended. Keep the commands
// here in step with RunChartCommand, and the difficulty names with the error text in NotesCommand.
std::string UsageText()
{
    return "Usage: spindle-chart COMMAND ...\n"
           "\n"
           "Reads, checks and converts Spindle Rush charts (encrypted Standard MIDI files).\n"
           "\n"
           "Commands:\n"
           "  notes FILE [--difficulty NAME] [--plain]\n"
           "      Print the notes of one difficulty as a JSON array. NAME is SuperEasy, Easy (default),\n"
           "      Normal, Advanced or SuperHard.\n"
           "  bands FILE [--plain]\n"
           "      Print how each difficulty plays: its notes, notes a second, the shortest and the median gap\n"
           "      between notes, the gaps too short for a lane change, and the notes of each key (lane).\n"
           "  dump FILE [--plain]\n"
           "      Print the header, tracks and events of the chart as JSON.\n"
           "  encrypt IN OUT\n"
           "      Encrypt the MIDI file IN into the chart file OUT.\n"
           "  decrypt IN OUT\n"
           "      Decrypt the chart file IN into the MIDI file OUT.\n"
           "  from-audio IN OUT\n"
           "      Chart the audio file IN (MP3, Ogg Vorbis, Opus, FLAC or WAV, up to 30 minutes) into the\n"
           "      chart file OUT, with notes in all five difficulties; the same audio gives the same chart.\n"
           "\n"
           "FILE is an encrypted chart file, or a plain MIDI file with --plain. OUT is written completely "
           "or\n"
           "not at all. On failure the exit status is non-zero and standard error holds the error and its\n"
           "causes, one per line.\n"
           "\n"
           "Options:\n";
}

void RunChartCommand(const std::vector<std::string>& args, std::FILE* out)
{
    if (args.empty()) throw UsageError("no command given");
    const std::string& command = args[0];
    if (command == "notes") return NotesCommand(args, out);
    if (command == "dump") return DumpCommand(args, out);
    if (command == "bands") return BandsCommand(args, out);
    if (command == "encrypt") return CipherCommand(args, true);
    if (command == "decrypt") return CipherCommand(args, false);
    if (command == "from-audio") return FromAudioCommand(args);
    // Only chooses the wording: "--foo" is called an unknown option, "foo" or a lone "-" an
    // unknown command.
    if (command.size() > 1 && command[0] == '-') throw UsageError("unknown option '" + command + "'");
    throw UsageError("unknown command '" + command + "'");
}

} // namespace spindle_chart
