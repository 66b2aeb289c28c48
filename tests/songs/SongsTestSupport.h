#pragma once

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/DeferAwake.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/web/WebRequest.h"
#include "foundation/PlatformLog.h"
#include "songs/BackgroundData.h"
#include "songs/SongDataFactory.h"
#include "songs/UserDataManager.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/support/ProcessStateGuard.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

/// A headless engine over a fresh data folder and settings store, with the game's log captured; makes the
/// catalogue and the progress store as the menu scene does.
class SongsTest : public ::testing::Test
{
protected:
    SongsTest() : engine(backend)
    {
        engine::DataFolder::Set(temp / "data");
        engine::PlayerPrefs::Open(engine::DataFolder::Get());
        PlatformLog::SetEchoToStandardError(false);
        PlatformLog::SetSink([this](engine::LogLevel level, std::string_view line) {
            (level == engine::LogLevel::Error ? errors : lines).emplace_back(line);
        });
        if (auto started = engine.Start(); !started) ADD_FAILURE() << started.ErrorText();
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) engine.RunFrame();
    }

    /// Frames, waiting for the web worker between them (file loads and real servers), until done() or a
    /// generous limit; whether done() came true.
    template <class Done> bool RunUntil(Done done, int maxFrames = 2000)
    {
        for (int i = 0; i < maxFrames && !done(); ++i)
        {
            engine::WebRequest::WaitForWorker(std::chrono::milliseconds(5));
            engine.RunFrame();
        }
        return done();
    }

    static SongData Song(int id, bool unlocked)
    {
        SongData song;
        song.m_id = id;
        song.m_name = "Song" + std::to_string(id) + "_0" + std::to_string(id);
        song.m_songName = "Song " + std::to_string(id);
        song.m_urlDownload = song.m_name + ".mp3";
        song.m_SongDataConfig.m_id = id;
        song.m_SongDataConfig.m_name = song.m_name;
        song.m_SongDataConfig.m_isUnlock = unlocked;
        return song;
    }

    /// A catalogue with these songs, awake at once.
    SongDataFactory* MakeCatalogue(std::vector<SongData> songs)
    {
        engine::DeferAwake defer;
        auto* factory = engine::GameObject::Create("SongDataFactory")->AddComponent<SongDataFactory>();
        factory->m_listSongData = std::move(songs);
        return factory;
    }
    /// A progress store, loaded at once (as its Start would).
    UserDataManager* MakeStore()
    {
        auto* store = engine::GameObject::Create("UserDataManager")->AddComponent<UserDataManager>();
        store->LoadData();
        return store;
    }
    /// Destroys what the last launch made, so the next one starts afresh on the same store.
    void EndLaunch()
    {
        if (auto* factory = SongDataFactory::Instance()) engine::Destroy(factory->gameObject());
        if (auto* store = UserDataManager::Instance()) engine::Destroy(store->gameObject());
        if (auto* backgrounds = BackgroundData::Instance()) engine::Destroy(backgrounds->gameObject());
        Frames(1);
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::Open(engine::DataFolder::Get());
    }
    /// A file of the data folder, and writing one there (as an earlier run would have left it).
    std::string Data(const std::string& name) const { return temp / ("data/" + name); }
    void WriteData(const std::string& name, const std::vector<std::uint8_t>& bytes) const
    {
        std::filesystem::create_directories(temp / "data");
        std::ofstream(Data(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::string Stored() const { return engine::PlayerPrefs::GetString("SpindleRushData"); }
    int CountLines(const std::vector<std::string>& from, const std::string& text) const
    {
        int n = 0;
        for (const std::string& line : from) n += line.find(text) != std::string::npos ? 1 : 0;
        return n;
    }

    // The folder and the log lines come first: the engine, the store and the log write into them until the
    // guard restores the process's state, after the engine has gone.
    TempFolder temp;
    std::vector<std::string> errors;
    std::vector<std::string> lines;
    ProcessStateGuard state;
    engine::HeadlessBackend backend;
    engine::Engine engine;
};
