#pragma once

#include "ads/AdHelper.h"
#include "ads/AdsHandle.h"
#include "ads/network/LocalAdNetwork.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/DeferAwake.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/web/WebRequest.h"
#include "foundation/PlatformLog.h"
#include "game/RunTrace.h"
#include "screens/menu/MainMenu.h"
#include "screens/menu/MenuManager.h"
#include "screens/menu/SongInfoUIElement.h"
#include "screens/scene/Scenes.h"
#include "screens/shared/ScreenPage.h"
#include "services/UserPropertiesTracker.h"
#include "songs/SongDataFactory.h"
#include "songs/SongServer.h"
#include "songs/UserDataManager.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/support/ProcessStateGuard.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

/// The game on a headless 720 x 1280 screen over a fresh data folder and settings store, with the trace
/// and the log collected; songs come from the shipped folder through the ordinary download path.
class ScreensTest : public ::testing::Test
{
protected:
    // While a download is in flight a frame lasts its step of real time, as in the game: the downloader's
    // stall limit counts frames, and unpaced frames would exhaust it long before a loaded machine's worker
    // has read a file.
    ScreensTest()
        : backend(
              {.width = 720, .height = 1280, .paceWhile = [] { return engine::WebRequest::RunningTransfers() > 0; }}),
          audio(engine::Audio::Mixer()), engine(backend)
    {
        engine::DataFolder::Set(temp / "data");
        engine::PlayerPrefs::Open(engine::DataFolder::Get());
        PlatformLog::SetEchoToStandardError(false);
        PlatformLog::SetSink([this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
        RunTrace::SetObserver([this](const std::string& line) { trace.push_back(line); });
        engine::EngineSystems::Register(&audio);
        if (auto started = engine.Start(); !started) ADD_FAILURE() << started.ErrorText();
    }
    ~ScreensTest() override { engine::EngineSystems::Unregister(&audio); }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) engine.RunFrame();
    }
    /// Runs frames (giving the download worker time between them) until `done`, at most `limit`.
    bool RunUntil(const std::function<bool()>& done, int limit = 3000)
    {
        for (int i = 0; i < limit; ++i)
        {
            if (done()) return true;
            engine::WebRequest::WaitForWorker(std::chrono::milliseconds(2));
            engine.RunFrame();
        }
        return done();
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    /// A catalogue of these songs in place of the shipped one (made before the menu's first load).
    static void UseCatalogue(std::vector<SongData> songs)
    {
        engine::DeferAwake defer;
        auto* factory = engine::GameObject::Create("SongDataFactory")->AddComponent<SongDataFactory>();
        factory->m_listSongData = std::move(songs);
    }
    static SongData Song(int id, bool unlocked, UnlockType type = UnlockType::None, int gems = 0)
    {
        SongData song;
        song.m_id = id;
        song.m_name = "Song" + std::to_string(id) + "_0" + std::to_string(id);
        song.m_songName = "Song " + std::to_string(id);
        song.m_unlockType = type;
        song.m_gemUnlock = gems;
        song.m_urlDownload = song.m_name + ".mp3";
        song.m_SongDataConfig.m_id = id;
        song.m_SongDataConfig.m_name = song.m_name;
        song.m_SongDataConfig.m_songName = song.m_songName;
        song.m_SongDataConfig.m_isUnlock = unlocked;
        return song;
    }

    /// The menu, with the mediation started as the start-up services would (the network's interstitial
    /// and rewarded video load over the next few seconds).
    void StartMenu()
    {
        Scenes::StartAtMenu();
        engine::GameObject* tracker = engine::GameObject::Create("UserPropertiesTracker");
        engine::DontDestroyOnLoad(tracker);
        tracker->AddComponent<UserPropertiesTracker>();
        Nuvari::Utils::AdHelper::Instance()->Initialize("", nullptr);
        Frames(3);
    }
    static LocalAdNetwork& AdNetwork() { return *LocalAdNetwork::Instance(); }
    /// The two full-screen advertisements as the game asks for them: the kind the trace names, the request
    /// (a rewarded video's reward calls `rewarded`), and the seconds until it may be closed.
    struct FullScreenAd
    {
        const char* kind;
        std::function<void()> request;
        float untilClosable;
    };
    static std::vector<FullScreenAd> FullScreenAds(std::function<void()> rewarded = [] {})
    {
        return {{"rewarded", [rewarded] { AdsHandle::Instance()->OnClickVideoAds(RewardType::Ruby, rewarded); },
                 static_cast<float>(LocalAdNetwork::Config().video)},
                {"interstitial", [] { AdsHandle::Instance()->OnClickIntertitialAds(); }, 0.0f}};
    }
    static MainMenu* Menu() { return ScreenPage::GetMenu<MainMenu>(); }
    static SongInfoUIElement* Row(int id) { return Menu()->GetSongInfoUIElement(id); }
    static UserData& Saved() { return *UserDataManager::Instance()->m_userData; }
    static std::string SceneName() { return engine::SceneManager::GetActiveScene()->name(); }
    static bool Shown(engine::Component* widget) { return widget->gameObject()->activeInHierarchy(); }
    /// The name of the picture an image shows, or empty.
    static std::string SpriteOf(const engine::ui::Image* image)
    {
        return image->sprite() ? image->sprite()->name() : std::string();
    }

    /// Presses a button by a real touch at its centre: down in one frame, up in the next.
    void Tap(engine::Component* widget) { TapBeside(widget, {0, 0}); }
    /// A touch `offset` canvas units away from the edges of the widget's rectangle (0 on an axis: its
    /// centre on that axis; negative: left or below).
    void TapBeside(engine::Component* widget, engine::Vector2 offset)
    {
        engine::ui::Canvas::ForceUpdateCanvases();
        auto* rect = widget->GetComponent<engine::ui::RectTransform>();
        const auto corners = rect->GetWorldCorners();
        const float scale = (corners[2].x - corners[0].x) / rect->rect().width;
        const auto along = [scale](float low, float high, float by) {
            const float centre = (low + high) / 2.0f;
            if (by == 0.0f) return centre;
            return (by > 0.0f ? high : low) + by * scale;
        };
        const engine::Vector2 at{along(corners[0].x, corners[2].x, offset.x),
                                 along(corners[0].y, corners[2].y, offset.y)};
        for (const auto kind : {engine::ScriptedEvent::Kind::PointerDown, engine::ScriptedEvent::Kind::PointerUp})
        {
            engine::ScriptedEvent event;
            event.kind = kind;
            event.position = at;
            backend.Inject(event);
            Frames(1);
        }
    }
    /// Trace lines that contain every one of `parts`.
    std::size_t TraceCount(const std::vector<std::string>& parts) const
    {
        std::size_t count = 0;
        for (const std::string& line : trace)
        {
            bool all = true;
            for (const std::string& part : parts) all = all && line.find(part) != std::string::npos;
            count += all;
        }
        return count;
    }
    bool Logged(const std::string& text) const
    {
        for (const std::string& line : log)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    // The folder, the trace and the log outlive the engine, which writes into them until it has gone.
    TempFolder temp;
    std::vector<std::string> trace;
    std::vector<std::string> log;
    ProcessStateGuard state;
    engine::HeadlessBackend backend;
    engine::NullAudioDevice audio;
    engine::Engine engine;
};
