// spindle-chart-accuracy: how the chart made from a rendered MIDI song follows the MIDI's notes.
//   spindle-chart-accuracy SOURCE.mid AUDIO [AUDIO...]
// prints, per audio file and difficulty: notes, notes a second, shares within 30 and 20 ms of a note-on,
// the closest gap, the share on the eighth-note grid and the share of lane moves that follow the melody.

#include "audiochart/AudioChart.h"
#include "audiochart/AudioDecoder.h"
#include "engine/cli/ArgParser.h"
#include "tools/chart-accuracy/ChartAccuracy.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{

const char* const LEVEL_NAMES[] = {"SuperEasy", "Easy", "Normal", "Advanced", "SuperHard"};

std::vector<uint8_t> ReadAll(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> files;
    engine::cli::ArgParser parser(
        "spindle-chart-accuracy",
        "usage: spindle-chart-accuracy SOURCE.mid AUDIO [AUDIO...]\n"
        "Charts each AUDIO (a rendering of SOURCE.mid) and prints, per difficulty, how its notes\n"
        "follow the MIDI's note-on times.\n");
    parser.Positionals(files, 2, 1000);
    const auto outcome = parser.Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!outcome) return parser.UsageError(outcome.ErrorText());
    switch (*outcome)
    {
    case engine::cli::ArgParser::Outcome::Help: std::fputs(parser.HelpText().c_str(), stdout); return 0;
    case engine::cli::ArgParser::Outcome::Version: std::printf("%s\n", parser.VersionText().c_str()); return 0;
    case engine::cli::ArgParser::Outcome::Run: break;
    }
    const chart_accuracy::SongTruth truth = chart_accuracy::TruthFromMidi(ReadAll(files[0].c_str()));
    int status = 0;
    for (size_t f = 1; f < files.size(); ++f)
    {
        const char* path = files[f].c_str();
        const auto audio = audiochart::DecodeAudioFile(path);
        const auto plan = audio ? audiochart::PlanFromAudio(*audio) : engine::Fail(audio);
        if (!plan)
        {
            std::fprintf(stderr, "%s: %s\n", path, plan.ErrorText().c_str());
            status = 1;
            continue;
        }
        std::printf("%s (%.1f s, %.1f BPM)\n", path, audio->Seconds(), 60.0 / plan->secondsPerBeat);
        std::printf("  %-10s %6s %6s %7s %7s %7s %7s %7s\n", "level", "notes", "per_s", "in30ms", "in20ms", "min_gap",
                    "grid", "lanes");
        for (size_t level = 0; level < plan->levels.size(); ++level)
        {
            const auto f = chart_accuracy::Measure(truth, plan->levels[level], audio->Seconds());
            std::printf("  %-10s %6zu %6.2f %6.1f%% %6.1f%% %7.3f %6.1f%% %6.1f%%\n", LEVEL_NAMES[level], f.notes,
                        f.perSecond, 100 * f.within30, 100 * f.within20, f.minGap, 100 * f.onGrid, 100 * f.laneFollow);
        }
    }
    return status;
}
