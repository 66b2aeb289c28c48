// What the menu waits for at start-up and what every change of progress costs: loading six cached
// songs (time until m_isLoadDone) and one Save of the progress document.
#include "bench/engine_audio/BenchSong.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/DeferAwake.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/PlatformLog.h"
#include "songs/SongDataFactory.h"
#include "songs/SongServer.h"
#include "songs/UserDataManager.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace
{
/// A headless engine over a fresh data folder and settings store.
struct BenchGame
{
    BenchGame() : engine(backend)
    {
        std::string pattern = (fs::temp_directory_path() / "spindle-bench-XXXXXX").string();
        folder = mkdtemp(pattern.data()) ? pattern : std::string();
        engine::DataFolder::Set(folder);
        engine::PlayerPrefs::Open(folder);
        PlatformLog::SetEchoToStandardError(false);
        // A benchmark of an engine that did not start would measure nothing.
        if (auto started = engine.Start(); !started) throw std::runtime_error(started.ErrorText());
    }
    ~BenchGame()
    {
        engine::PlayerPrefs::Close();
        engine::DataFolder::Reset();
        fs::remove_all(folder);
    }
    SongDataFactory* MakeCatalogue()
    {
        auto* factory = engine::GameObject::Create("SongDataFactory")->AddComponent<SongDataFactory>();
        return factory;
    }

    std::string folder;
    // Must stay above engine: members are built in declaration order, and the engine's constructor
    // takes the backend.
    engine::HeadlessBackend backend;
    engine::Engine engine;
};

// Arg 0: the six shipped demo songs; Arg N: six N-second songs made by sox and lame.
void BM_StartupLoadOfSixCachedSongs(benchmark::State& state)
{
    BenchGame game;
    std::uintmax_t bytes = 0;
    std::vector<std::uint8_t> made;
    if (state.range(0) > 0)
    {
        made = bench::MakeSongMp3(static_cast<int>(state.range(0)));
        if (made.empty())
        {
            state.SkipWithError("sox and lame are needed to make the songs");
            return;
        }
    }
    for (const auto& entry : fs::directory_iterator(SongServer::AssetsFolder() + "/songs"))
    {
        if (entry.path().extension() != ".mp3") continue;
        // Generated songs take the shipped files' names, so both variants fill the folder with the
        // same set of file names.
        const fs::path cached = fs::path(game.folder) / entry.path().filename();
        if (made.empty())
            fs::copy_file(entry.path(), cached);
        else
            std::ofstream(cached, std::ios::binary)
                .write(reinterpret_cast<const char*>(made.data()), static_cast<std::streamsize>(made.size()));
        // The temporary stream above is closed at the end of its statement, so the size read here
        // is complete.
        bytes += fs::file_size(cached);
    }
    int frames = 0;
    for (auto _ : state)
    {
        SongDataFactory* factory = game.MakeCatalogue();
        frames = 0;
        // The load advances by frames, so the timed part is everything from creating the factory
        // to the frame that sets the flag.
        while (!factory->m_isLoadDone)
        {
            game.engine.RunFrame();
            ++frames;
        }
        // Teardown is not part of start-up, so the destruction and the frame after it run with the
        // timer stopped.
        state.PauseTiming();
        engine::Destroy(factory->gameObject());
        game.engine.RunFrame();
        state.ResumeTiming();
    }
    // The frame count is that of the last iteration, since it restarts at 0 each time; the bytes
    // cover the whole folder.
    state.counters["frames"] = frames;
    state.counters["cached_MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_StartupLoadOfSixCachedSongs)->Arg(0)->Arg(240)->Unit(benchmark::kMillisecond);

void BM_SaveProgress(benchmark::State& state)
{
    BenchGame game;
    SongDataFactory* factory = nullptr;
    {
        engine::DeferAwake defer;
        factory = game.MakeCatalogue();
        factory->LoadCatalogue(SongServer::CataloguePath());
        // Grow the catalogue to the size asked for, with the shipped songs' records as models.
        const std::size_t shipped = factory->m_listSongData.size();
        for (int id = static_cast<int>(shipped) + 1; id <= state.range(0); ++id)
        {
            // Copied out before the push, which may move the list's storage. With six shipped
            // songs, id 7 copies index 1 and id 12 index 0.
            SongData song = factory->m_listSongData[static_cast<std::size_t>(id) % shipped];
            // The id is held in two places, and both must change or the copy would still carry its
            // model's id.
            song.m_id = song.m_SongDataConfig.m_id = id;
            factory->m_listSongData.push_back(song);
        }
    }
    auto* store = engine::GameObject::Create("UserDataManager")->AddComponent<UserDataManager>();
    // Loaded once outside the loop, so that the iterations time Save alone.
    store->LoadData();
    for (auto _ : state) store->Save();
    // Reads the stored text back by its key, so the counter shows the size of what the last Save
    // wrote.
    state.counters["document_bytes"] = static_cast<double>(engine::PlayerPrefs::GetString(store->KEY_SAVE).size());
}
BENCHMARK(BM_SaveProgress)->Arg(6)->Arg(200)->Unit(benchmark::kMillisecond);
} // namespace
