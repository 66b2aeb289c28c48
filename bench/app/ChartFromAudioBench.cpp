// Whole `spindle-chart from-audio IN OUT` processes on a 4-minute stereo MP3 (44.1 kHz, constant bit rate,
// written by libsndfile's LAME encoder), start to
// exit: seconds of song charted per wall second, beside the goal of 200 x real time.
//
//   build/bin/chart_from_audio_bench

#include "bench/app/ProcessRun.h"
#include "tests/audiochart/SongFixture.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <sndfile.h>

namespace
{
constexpr double GOAL_TIMES_REAL_TIME = 200.0;
constexpr double SONG_SECONDS = 240.0;
constexpr int RATE = 44100;

bool WriteStereoMp3(const std::string& path)
{
    const auto song = audiochart_test::MakeFixtureSong(SONG_SECONDS, RATE);
    // Frames are interleaved, left at even indexes and right at odd ones: sample 3 of the song
    // lands at 6 and, at 0.8 of its level, at 7.
    std::vector<float> stereo(song.samples.size() * 2);
    for (size_t i = 0; i < song.samples.size(); ++i)
    {
        stereo[2 * i] = song.samples[i];
        stereo[2 * i + 1] = 0.8f * song.samples[i];
    }
    SF_INFO info{};
    info.samplerate = RATE;
    info.channels = 2;
    info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr) return false;
    // The mode has to reach the encoder before the first samples are written.
    int bitrateMode = SF_BITRATE_MODE_CONSTANT;
    sf_command(file, SFC_SET_BITRATE_MODE, &bitrateMode, sizeof bitrateMode);
    const auto frames = static_cast<sf_count_t>(song.samples.size());
    // The count is in frames, one sample per channel, not in floats. Closing finishes the file, so
    // its result counts too, and it stands first in the test below so that a short write still
    // closes the file.
    const bool whole = sf_writef_float(file, stereo.data(), frames) == frames;
    return sf_close(file) == 0 && whole;
}

void WholeProcess(benchmark::State& state)
{
    const std::string folder = bench::MakeTemporaryFolder("spindle-from-audio-bench");
    const std::string song = folder + "/song.mp3";
    // An error set before the loop makes it run no iterations, so control still reaches the
    // cleanup below.
    if (!WriteStereoMp3(song)) state.SkipWithError("cannot write the MP3");
    const std::vector<std::string> argv = {bench::OwnFolder() + "/spindle-chart", "from-audio", song,
                                           folder + "/song.bin"};
    double wall = 0.0;
    for (auto _ : state)
    {
        const bench::ProcessOutcome run = bench::RunProcess(argv);
        if (run.exitCode != 0)
        {
            state.SkipWithError("the song was not charted");
            break;
        }
        // Only the child's own run is reported; writing the MP3 stays outside the figure.
        state.SetIterationTime(run.wallSeconds);
        wall += run.wallSeconds;
    }
    std::filesystem::remove_all(folder);
    // Ten runs chart 2400 s of song; if they took 6 s together, the counter shows 400.
    const double charted = SONG_SECONDS * static_cast<double>(state.iterations());
    state.counters["x_real_time"] = wall > 0.0 ? charted / wall : 0.0;
    state.counters["goal_x"] = GOAL_TIMES_REAL_TIME;
}
BENCHMARK(WholeProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
} // namespace
