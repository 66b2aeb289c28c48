// What one save of the player's progress costs: the whole JSON document written under one key, a
// durable transaction each time, as after every change of the progress.
#include "engine/storage/PlayerPrefs.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{
// mkdtemp fills in the six X's of `pattern` in place and creates the folder, so the returned
// string is the real, unique path; if that fails, the result is empty.
std::string MakeFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "spindle-bench-XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

void BM_SetStringDocument(benchmark::State& state)
{
    const std::string folder = MakeFolder();
    engine::PlayerPrefs::Open(folder);
    std::string document(static_cast<std::size_t>(state.range(0)), 'x');
    int i = 0;
    for (auto _ : state)
    {
        // The first letter runs from a to z and starts over after 26 saves, so no two successive
        // saves carry the same text.
        document[0] = static_cast<char>('a' + i++ % 26);
        if (auto saved = engine::PlayerPrefs::SetString("SpindleRushData", document); !saved)
        {
            state.SkipWithError(saved.ErrorText().c_str());
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
    // The store is closed before its folder is deleted underneath it.
    engine::PlayerPrefs::Close();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SetStringDocument)->Arg(2 * 1024)->Arg(20 * 1024)->Unit(benchmark::kMicrosecond);

void BM_GetStringDocument(benchmark::State& state)
{
    const std::string folder = MakeFolder();
    engine::PlayerPrefs::Open(folder);
    // One document of 20 * 1024 = 20480 characters is saved before the loop, so the timed part
    // consists of reads alone.
    if (auto saved = engine::PlayerPrefs::SetString("SpindleRushData", std::string(20 * 1024, 'x')); !saved)
    {
        state.SkipWithError(saved.ErrorText().c_str());
        return;
    }
    // DoNotOptimize keeps the compiler from dropping a read whose result is otherwise unused.
    for (auto _ : state) benchmark::DoNotOptimize(engine::PlayerPrefs::GetString("SpindleRushData"));
    engine::PlayerPrefs::Close();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_GetStringDocument)->Unit(benchmark::kMicrosecond);
} // namespace
