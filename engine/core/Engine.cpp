/*
 * Drives the game over a backend one frame at a time. The constructor resets static state and
 * makes the world; Start opens the backend, and RunFrame calls it if needed. Each frame sets the
 * time values, lets the backend deliver events to the handlers, then steps the world, its
 * routines, the engine systems and the renderer, so components update with that frame's input.
 */
#include "engine/core/Engine.h"

#include "engine/core/Application.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/IFrameClock.h"
#include "engine/core/IRenderer.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/log/EngineLog.h"

#include <algorithm>

namespace engine
{

Engine::Engine(IBackend& backend, BackendConfig config) : m_backend(backend), m_config(std::move(config))
{
    // This state is static and outlives an engine; without the reset a new one would inherit the
    // old time or quit request.
    detail::g_time = {};
    Input::Reset();
    Application::ClearQuitRequest();
    Application::SetFocused(true);
    Application::SetPaused(false);
    Application::SetTargetFrameRate(-1);
    Application::SetVSyncCount(1);
    m_world = std::make_unique<World>();
}

Engine::~Engine()
{
    // Components hear of the quit while they still exist, and the world goes before the backend so
    // teardown code can still use it.
    m_world->BroadcastQuit();
    m_world.reset();
    if (m_started) m_backend.Destroy();
    Application::SetServices(nullptr, nullptr);
    detail::g_time.clock = nullptr;
}

Result<void> Engine::Start()
{
    if (m_started) return Ok();
    SPINDLE_TRY(m_backend.Create(m_config));
    // Set only after Create succeeded, so a failed start can be tried again.
    m_started = true;
    Screen::SetSize(m_backend.ScreenWidth(), m_backend.ScreenHeight());
    Screen::SetInsets(0, 0);
    Screen::SetFullScreen(m_backend.IsFullscreen());
    Application::SetServices(&m_backend.Haptics(), &m_backend.Reachability());
    IFrameClock& clock = m_backend.Clock();
    detail::g_time.clock = &clock;
    return Ok();
}

void Engine::RunFrame()
{
    if (!m_started)
    {
        if (auto started = Start(); !started)
        {
            EngineLog::Error("cannot run a frame: " + started.ErrorText());
            return;
        }
    }
    IFrameClock& clock = m_backend.Clock();
    const double realDelta = clock.BeginFrame(Application::targetFrameRate());
    auto& time = detail::g_time;
    // Counted before routines run: a next-frame wait begun in frame 5 is not due until the count
    // reaches 6.
    ++time.frameCount;
    // A measured frame after a stall is capped so the game does not jump; a fixed step is always whole.
    const double cappedDelta =
        clock.FixedStep() > 0.0 ? realDelta : std::min(realDelta, static_cast<double>(time.maximumDeltaTime));
    // For a measured step of 0.5 s, a maximum of 0.1 and a scale of 0.5, game time advances 0.05 s
    // while the unscaled delta stays 0.5.
    const double gameDelta = cappedDelta * time.timeScale;
    time.unscaledDeltaTime = static_cast<float>(realDelta);
    time.deltaTime = static_cast<float>(gameDelta);
    time.unscaledTime = clock.RealtimeSinceStartup();
    time.time += gameDelta;

    if (Screen::fullScreen() != m_backend.IsFullscreen()) m_backend.SetFullscreen(Screen::fullScreen());
    Input::BeginFrame();
    m_backend.PumpEvents(*this);

    World& world = *m_world;
    world.BeginFrame();
    world.RunStart();
    world.RunUpdate();
    world.Routines().ResumeAfterUpdate();
    EngineSystems::RunFrame(time.deltaTime, time.unscaledDeltaTime);
    // Runs after routines and systems to see what they changed, and before rendering so its own
    // changes are drawn this frame.
    world.RunLateUpdate();
    m_backend.Renderer().RenderFrame();
    world.EndFrame();
}

std::uint64_t Engine::Run(std::uint64_t maxFrames)
{
    std::uint64_t frames = 0;
    // Quit is checked between frames, so the frame that requested it still completes.
    while ((maxFrames == 0 || frames < maxFrames) && !Application::isQuitRequested())
    {
        RunFrame();
        ++frames;
    }
    return frames;
}

void Engine::OnPointerDown(Vector2 position)
{
    Input::OnPointerDown(position);
}

void Engine::OnPointerMove(Vector2 position)
{
    Input::OnPointerMove(position);
}

void Engine::OnFileDropped(const std::string& path)
{
    Input::OnFileDropped(path);
}

void Engine::OnScroll(Vector2 delta)
{
    Input::OnScroll(delta);
}

void Engine::OnPointerUp(Vector2 position)
{
    Input::OnPointerUp(position);
}

void Engine::OnKeyDown(KeyCode key)
{
    Input::OnKeyDown(key);
}

void Engine::OnKeyUp(KeyCode key)
{
    Input::OnKeyUp(key);
}

void Engine::OnTextInput(std::string_view text)
{
    Input::OnTextInput(text);
}

void Engine::OnPadButton(PadButton button, bool down)
{
    Input::OnPadButton(button, down);
}

void Engine::OnPadAxis(PadAxis axis, float value)
{
    Input::OnPadAxis(axis, value);
}

void Engine::OnPadAdded()
{
    Input::OnPadAdded();
}

void Engine::OnPadRemoved(bool wasInUse)
{
    Input::OnPadRemoved(wasInUse);
}

void Engine::OnQuitRequested()
{
    Application::Quit();
}

void Engine::OnFocusChanged(bool focused)
{
    // Repeated reports are dropped, so components hear only real changes.
    if (focused == Application::isFocused()) return;
    Application::SetFocused(focused);
    if (!focused) Input::ReleaseAll(); // keys released while away never report their release
    m_world->BroadcastFocus(focused);
}

void Engine::OnPauseChanged(bool paused)
{
    if (paused == Application::isPaused()) return;
    Application::SetPaused(paused);
    m_world->BroadcastPause(paused);
}

void Engine::OnResized(int width, int height)
{
    Screen::SetSize(width, height);
}

} // namespace engine
