// What storing a downloaded song costs: the atomic save (temporary file, flush, rename) of an MP3-sized
// buffer, and reading it back.
#include "engine/storage/DataFolder.h"
#include "songs/FileUtilities.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>

using Nuvari::Utils::FileUtilities;

namespace
{
// Points the data folder at a fresh temporary directory for one benchmark, so the bare file names
// below land there.
struct BenchFolder
{
    BenchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "spindle-bench-XXXXXX").string();
        // mkdtemp replaces the X's in place, so afterwards pattern holds the real directory name.
        path = mkdtemp(pattern.data()) ? pattern : std::string();
        engine::DataFolder::Set(path);
    }
    ~BenchFolder()
    {
        // Reset first, so the data folder does not name a directory that is already gone.
        engine::DataFolder::Reset();
        std::filesystem::remove_all(path);
    }
    std::string path;
};

void BM_SaveFile(benchmark::State& state)
{
    BenchFolder folder;
    const std::vector<std::uint8_t> bytes(static_cast<std::size_t>(state.range(0)), 0x55);
    // The name stays the same, so from the second iteration on the save replaces an existing file.
    for (auto _ : state) benchmark::DoNotOptimize(FileUtilities::SaveFile(bytes, "song1.mp3", false));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SaveFile)->Arg(64 * 1024)->Arg(5 * 1024 * 1024)->Unit(benchmark::kMillisecond);

void BM_LoadFile(benchmark::State& state)
{
    BenchFolder folder;
    // Saved once, outside the timed loop; without the file there is nothing to read.
    if (auto saved = FileUtilities::SaveFile(std::vector<std::uint8_t>(5 * 1024 * 1024, 0x55), "song1.mp3", false);
        !saved)
    {
        state.SkipWithError(saved.ErrorText().c_str());
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(FileUtilities::LoadFile("song1.mp3", false));
    // Has to match the size saved above, or the reported throughput is wrong.
    state.SetBytesProcessed(state.iterations() * 5 * 1024 * 1024);
}
BENCHMARK(BM_LoadFile)->Unit(benchmark::kMillisecond);
} // namespace
