// A whole headless run of a three-minute song with 600 notes, automatic perfect aim, fixed 1/60 s step and
// the null audio device: how many times faster than real time the game plays a song through.
#include "bench/engine_audio/BenchSong.h"
#include "chart/ChartFileName.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/WavFile.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/storage/DataFolder.h"
#include "foundation/PlatformLog.h"
#include "run/GeneratedChart.h"
#include "run/HeadlessRun.h"
#include "songs/FileUtilities.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <filesystem>

namespace
{
// The clip lasts two seconds longer than this and the notes take up four seconds less, so the run
// has sound left after its last note.
constexpr int SONG_SECONDS = 180;
constexpr int NOTES = 600;

std::shared_ptr<engine::AudioClip> SongClip(bool mp3)
{
    if (mp3)
    {
        // Made on the first MP3 request and kept for the life of the process. An empty result is
        // kept as well, so a failed attempt is not repeated.
        static const std::vector<std::uint8_t> bytes = bench::MakeSongMp3(SONG_SECONDS + 2);
        return bytes.empty() ? nullptr : engine::AudioClip::FromMp3Bytes(bytes, true).ValueOr(nullptr);
    }
    engine::PcmData pcm;
    pcm.sampleRate = 44100;
    pcm.channels = 2;
    // Silence in interleaved stereo: 182 s * 44100 * 2 = 16,052,400 samples. The cast comes first
    // so that the product is worked out in size_t.
    pcm.samples.assign(static_cast<std::size_t>(SONG_SECONDS + 2) * 44100 * 2, 0);
    return engine::AudioClip::FromPcm(std::move(pcm)).Value();
}

void WholeRun(benchmark::State& state)
{
    const bool mp3 = state.range(0) != 0;
    const auto clip = SongClip(mp3);
    if (!clip)
    {
        state.SkipWithError("no MP3 (sox and lame are needed to make one)");
        return;
    }
    const std::string folder = (std::filesystem::temp_directory_path() / "spindle-play-bench").string();
    engine::DataFolder::Set(folder);
    PlatformLog::SetEchoToStandardError(false);
    // (180 - 4) / 600 gives about 0.293 s between notes.
    const float spacing = static_cast<float>(SONG_SECONDS - 4) / NOTES;
    const auto chart = GeneratedChart::Make(GeneratedChart::Evenly(NOTES, 1.0f, spacing));
    if (auto saved =
            Nuvari::Utils::FileUtilities::SaveFile(chart, folder + "/" + Nuvari::Data::ChartFileName("Bench_02"), true);
        !saved)
    {
        state.SkipWithError(saved.ErrorText().c_str());
        return;
    }

    double gameSeconds = 0.0, wallSeconds = 0.0;
    for (auto _ : state)
    {
        // Each iteration gets its own backend, engine and audio device, so no run starts from the
        // state of the one before. The engine holds on to the backend, which is declared first and
        // therefore destroyed last.
        engine::HeadlessBackend backend;
        engine::Engine engine(backend);
        engine::NullAudioDevice audio(engine::Audio::Mixer());
        engine::EngineSystems::Register(&audio);
        if (auto started = engine.Start(); !started)
        {
            state.SkipWithError(started.ErrorText().c_str());
            break;
        }
        SongData song;
        // The same name the chart was saved under above; change both together.
        song.m_name = "Bench_02";
        song.m_id = 2;
        song.m_audioClip = clip;
        // Autoplay plays through the backend's pointer input: Up releases the pointer, Down
        // injects it with true and the remaining actions with false. The lambda refers to the
        // backend, which outlives the run.
        HeadlessRun run(std::move(song), {AutoplayMode::Kind::Perfect},
                        [&backend](Autoplay::PointerAction action, engine::Vector2 position) {
                            action == Autoplay::PointerAction::Up
                                ? backend.ReleasePointer(position)
                                : backend.InjectPointer(action == Autoplay::PointerAction::Down, position);
                        });
        // The clock starts after the engine and the song are set up, so x_realtime covers the
        // playing alone, while the benchmark's own time per iteration includes that setup.
        const auto start = std::chrono::steady_clock::now();
        const HeadlessRun::Result result = run.Run(engine, run.FrameBudget(1.0 / 60.0));
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        gameSeconds += result.seconds;
        if (!result.ended || result.score != result.maxScore) state.SkipWithError("the run did not play through");
    }
    state.counters["game_s"] = gameSeconds / static_cast<double>(state.iterations());
    // A ratio of totals, not a mean of ratios: 540 s of game in 6 s of wall time gives 90. It
    // stays 0 when no run was timed.
    state.counters["x_realtime"] = wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0;
    std::filesystem::remove_all(folder);
}
BENCHMARK(WholeRun)->Arg(0)->Arg(1)->ArgName("mp3")->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace
