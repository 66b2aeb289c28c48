// What opening the replays page costs: reading every replay the data folder keeps (the best of each song and
// difficulty and the last 20) and picking the best of each, for a folder of three-minute runs.
#include "replay/ReplayCodec.h"
#include "replay/ReplayStore.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace
{
/// A three-minute run at 60 frames a second with a finger held on the road and moved every other frame.
Replay ThreeMinuteRun(int songId, std::uint8_t difficulty, int score, std::int64_t recordedAt)
{
    Replay replay;
    replay.gameVersion = "bench";
    replay.songId = songId;
    replay.songName = "Song " + std::to_string(songId);
    replay.difficulty = difficulty;
    replay.score = score;
    replay.recordedAt = recordedAt;
    constexpr std::uint32_t FRAMES = 3 * 60 * 60;
    replay.steps.push_back({FRAMES, 1.0 / 60.0});
    replay.events.push_back({0, ReplayEvent::Kind::PointerDown, {360.0f, 400.0f}});
    for (std::uint32_t frame = 2; frame < FRAMES; frame += 2)
    {
        const float x = 360.0f + 200.0f * static_cast<float>((frame / 30) % 5) - 400.0f;
        replay.events.push_back({frame, ReplayEvent::Kind::PointerMove, {x, 400.0f}});
    }
    return replay;
}

/// A folder of `songs` songs at two difficulties each, played three times over, the first time best: the folder
/// keeps every best and the last 20 besides, its most.
struct KeptFolder
{
    explicit KeptFolder(int songs)
    {
        std::string pattern = (fs::temp_directory_path() / "spindle-bench-XXXXXX").string();
        path = mkdtemp(pattern.data()) ? pattern : std::string();
        std::int64_t at = 1'800'000'000;
        for (int round = 0; round < 3; ++round)
            for (int song = 1; song <= songs; ++song)
                for (std::uint8_t difficulty = 0; difficulty < 2; ++difficulty)
                    (void)ReplayStore::Keep(ThreeMinuteRun(song, difficulty, 100 * (3 - round) + song, at++), path);
    }
    ~KeptFolder() { fs::remove_all(path); }
    std::string path;
};

void OpenTheReplaysPage(benchmark::State& state)
{
    const KeptFolder folder(static_cast<int>(state.range(0)));
    std::size_t files = 0;
    for (auto _ : state)
    {
        const std::vector<ReplayStore::Entry> runs = ReplayStore::List(folder.path);
        benchmark::DoNotOptimize(ReplayStore::BestOfEachSong(runs));
        files = runs.size();
    }
    state.counters["files"] = static_cast<double>(files);
    state.counters["file_bytes"] =
        static_cast<double>(ReplayCodec::Encode(ThreeMinuteRun(1, 0, 0, 1'800'000'000)).size());
}
} // namespace

// 6 songs: 12 best runs and 20 recent ones; 12 songs, the catalogue: 24 and 20 (44 files).
BENCHMARK(OpenTheReplaysPage)->Arg(6)->Arg(12)->Unit(benchmark::kMillisecond);
