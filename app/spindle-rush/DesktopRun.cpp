#include "app/spindle-rush/DesktopRun.h"

#include "app/spindle-rush/DesktopPreferences.h"
#include "app/spindle-rush/GameStart.h"
#include "app/spindle-rush/WindowReplays.h"
#include "engine/audio/Audio.h"
#include "engine/backends/sdl2/audio/SdlAudioDevice.h"
#include "engine/backends/sdl2/video/DisplayCheck.h"
#include "engine/backends/sdl2/video/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/storage/AssetFolder.h"
#include "engine/storage/DataFolder.h"
#include "options/OptionsStore.h"
#include "options/QualityLevels.h"
#include "options/WindowMemory.h"
#include "replay/SessionBackend.h"
#include "screens/scene/Scenes.h"

#include <SDL.h>
#include <cstdio>
#include <filesystem>
#include <string>

engine::Result<void> CheckDesktop()
{
    SPINDLE_TRY(engine::sdl2::StartVideoAndCheckDisplay());
    // The backend starts video again for its window.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return engine::Ok();
}

int RunDesktop(const CommandLine& options)
{
    // F12 screenshots go beside the saved progress, where the player's files are.
    const std::string folder = engine::DataFolder::Get() + "/screenshots";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    engine::sdl2::SdlBackend backend({.screenshotFolder = folder});
    // A watched replay leaves late frames undrawn (2x): its picture is asked of the frame drawn after the last.
    const bool replayShot = !options.screenshot.empty() && !options.replay.empty();
    if (!options.screenshot.empty() && !replayShot)
        backend.renderer().ScheduleScreenshot(options.screenshot, options.frames);

    const std::string icon = engine::AssetFolder::Get() + "/icons/hicolor/64x64/apps/spindle-rush.png";
    // The game is laid out upright: a wider window shows it whole, centred, with the scene's colours beside.
    engine::BackendConfig window{
        .title = "Spindle Rush", .width = 540, .height = 960, .iconPath = icon, .maxAspect = 540.0f / 960.0f};
    WindowMemory::ApplyTo(window);
    // Every run is recorded, and a replay is watched, in front of the window's own frames and input.
    SessionBackend session(backend);
    // Before the engine: the scene of a watched run points at what it holds until the engine has gone.
    WindowReplays replays(session, WindowReplays::Pace::WallClock);
    engine::Engine engine(session, window);
    if (auto started = engine.Start(); !started)
    {
        std::fprintf(stderr, "spindle-rush: %s\n", started.ErrorText().c_str());
        return 1;
    }
    // The next start opens the window where the player leaves it.
    const WindowMemory memory([&backend] {
        return WindowState{backend.video().windowedPlacement(), backend.IsFullscreen()};
    });
    // The sound card, or SDL's silent driver when there is none (the device says so itself).
    auto opened = engine::SdlAudioDevice::Open(engine::Audio::Mixer());
    if (!opened) std::fprintf(stderr, "spindle-rush: no sound: %s\n", opened.ErrorText().c_str());
    const std::unique_ptr<engine::SdlAudioDevice> audio = std::move(opened).ValueOr(nullptr);
    // The run makes up for the device's output latency; the device goes before the mixer does.
    engine::Audio::SetDevice(audio.get());
    replays.UseDevice(audio.get());
    OptionsStore::ApplyVolumes();
    QualityLevels::Apply(OptionsStore::Get().m_quality);
    OptionsStore::SetDesktopReducedMotion(DesktopPrefersReducedMotion());
    const char* video = SDL_GetCurrentVideoDriver();
    LogSessionStart(video ? video : "unknown", audio ? audio->DriverName() : "none");
    bool started = StartGame(options);
    replays.Register();
    replays.RecordFirstRunTo(options.record);
    if (started && !options.replay.empty())
    {
        // The replay's song is looked up in the catalogue, which the menu would make at its first frame.
        Scenes::EnsureManagers();
        replays.SetStartSpeed(options.replaySpeed);
        if (auto watched = replays.Watch(options.replay); !watched)
        {
            std::fprintf(stderr, "spindle-rush: %s\n", watched.ErrorText().c_str());
            EndGame();
            started = false;
        }
    }
    if (started)
    {
        if (replayShot)
        {
            engine.Run(options.frames - 1);
            backend.renderer().RequestScreenshot(options.screenshot);
            constexpr int DRAWN_WITHIN = 8;
            for (int frame = 0; frame < DRAWN_WITHIN && backend.renderer().screenshotsSaved() == 0; ++frame)
                engine.RunFrame();
        }
        else
            engine.Run(options.frames);
        EndGame();
    }
    engine::Audio::SetDevice(nullptr);
    if (!started) return 1;
    if (!options.screenshot.empty() && backend.renderer().screenshotsSaved() == 0)
    {
        std::fprintf(stderr, "spindle-rush: no screenshot was written to %s\n", options.screenshot.c_str());
        return 1;
    }
    return 0;
}
