#pragma once

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/WavFile.h"
#include "engine/core/EngineSystem.h"
#include "game/RunTrace.h"
#include "game/SnowGamePlayManager.h"
#include "run/GeneratedChart.h"
#include "run/HeadlessPages.h"
#include "run/HeadlessRun.h"
#include "tests/game/GameTestSupport.h"

#include <memory>
#include <nlohmann/json.hpp>

/// A play scene on a generated chart with silent audio, its trace collected line by line.
class PlayTest : public GameTest
{
protected:
    explicit PlayTest(engine::HeadlessOptions options = {}) : GameTest(options), audio(engine::Audio::Mixer())
    {
        engine::EngineSystems::Register(&audio);
    }
    ~PlayTest() override
    {
        // The trace is this fixture's and goes before the engine does: no line may reach it after this.
        RunTrace::SetObserver({});
        run.reset();
    }

    /// Starts a run of the notes (song id odd: summer, even: winter) with the given automatic player.
    void StartRun(const std::vector<GeneratedChart::Note>& notes, AutoplayMode mode = {AutoplayMode::Kind::Perfect},
                  int songId = 2, bool writeChart = true)
    {
        RunTrace::SetObserver([this](const std::string& line) { trace.push_back(nlohmann::json::parse(line)); });
        SongData song;
        song.m_name = "Generated_0" + std::to_string(songId);
        song.m_id = songId;
        float last = 0.0f;
        for (const auto& note : notes) last = std::max(last, note.time);
        song.m_audioClip = SilentClip(last + 2.0);
        if (writeChart) WriteData(song.m_name + ".bin", GeneratedChart::Make(notes));
        run = std::make_unique<HeadlessRun>(
            std::move(song), mode,
            [this](Autoplay::PointerAction action, engine::Vector2 position) {
                action == Autoplay::PointerAction::Up
                    ? backend.ReleasePointer(position)
                    : backend.InjectPointer(action == Autoplay::PointerAction::Down, position);
            },
            [this](engine::KeyCode key, bool down) { backend.InjectKey(key, down); });
        run->SetStick([this](float x) { backend.InjectPadAxis(engine::PadAxis::LeftX, x); });
        if (sceneHud) run->UseSceneHud();
        run->Begin();
    }

    /// 24 notes from 1 s to about 14 s, close ones (same lane) and far ones (lane changes).
    static std::vector<GeneratedChart::Note> MixedChart()
    {
        std::vector<GeneratedChart::Note> notes;
        float t = 1.0f;
        const float gaps[] = {0.35f, 0.5f, 0.9f, 0.2f, 0.4f, 0.65f, 0.25f, 1.1f};
        for (int i = 0; i < 24; ++i)
        {
            notes.push_back({t, static_cast<uint8_t>(72 + i % 5)});
            t += gaps[i % 8];
        }
        return notes;
    }

    static std::shared_ptr<engine::AudioClip> SilentClip(double seconds)
    {
        engine::PcmData pcm;
        pcm.sampleRate = 8000;
        pcm.channels = 1;
        pcm.samples.assign(static_cast<std::size_t>(seconds * pcm.sampleRate), 0);
        return engine::AudioClip::FromPcm(std::move(pcm)).Value();
    }

    SnowGamePlayManager& Controller() { return *SnowGamePlayManager::Instance(); }
    /// Runs frames until the controller is playing (loading wait and first touch), at most `limit`.
    void RunUntilPlaying(int limit = 600)
    {
        for (int i = 0; i < limit && !(SnowGamePlayManager::Instance() &&
                                       Controller().m_gameState == SnowGamePlayManager::GameState::PLAYING);
             ++i)
            engine.RunFrame();
        ASSERT_EQ(Controller().m_gameState, SnowGamePlayManager::GameState::PLAYING);
    }
    /// Runs frames until `done` holds; false when it still does not after `limit` frames.
    template <class Done> bool FramesUntil(Done done, int limit = 60 * 120)
    {
        for (int i = 0; i < limit && !done(); ++i) engine.RunFrame();
        return done();
    }
    std::vector<nlohmann::json> Events(const std::string& name) const
    {
        std::vector<nlohmann::json> found;
        for (const auto& line : trace)
            if (line["event"] == name) found.push_back(line);
        return found;
    }

    engine::NullAudioDevice audio;
    /// Runs started from now on show the scene's own HUD.
    bool sceneHud = false;
    std::unique_ptr<HeadlessRun> run;
    std::vector<nlohmann::json> trace;
};
