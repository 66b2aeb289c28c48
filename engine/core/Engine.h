#pragma once

#include "engine/core/IBackend.h"
#include "engine/core/IPlatformEvents.h"
#include "engine/core/Result.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine
{

class World;

/// Runs frames on a backend. One frame: clock, input events, Start of new components, Update, routines,
/// the engine systems (tweens, audio, web), LateUpdate, rendering, end-of-frame routines, destruction,
/// scene loads. Only one Engine may exist at a time; creating one starts a fresh world (time, input,
/// scenes), so each test can make its own.
class Engine : private IPlatformEvents
{
public:
    explicit Engine(IBackend& backend, BackendConfig config = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Destroys every scene (OnDisable and OnDestroy run), then closes the backend.
    ~Engine() override;

    /// Opens the backend; an error saying why when it cannot.
    Result<void> Start();
    /// Runs exactly one frame.
    void RunFrame();
    /// Runs frames until the game quits, or `maxFrames` have run (0: no limit). Returns the frames run.
    std::uint64_t Run(std::uint64_t maxFrames = 0);

    IBackend& backend() { return m_backend; }

private:
    void OnPointerDown(Vector2 position) override;
    void OnPointerMove(Vector2 position) override;
    void OnPointerUp(Vector2 position) override;
    void OnScroll(Vector2 delta) override;
    void OnFileDropped(const std::string& path) override;
    void OnKeyDown(KeyCode key) override;
    void OnKeyUp(KeyCode key) override;
    void OnTextInput(std::string_view text) override;
    void OnPadButton(PadButton button, bool down) override;
    void OnPadAxis(PadAxis axis, float value) override;
    void OnPadAdded() override;
    void OnPadRemoved(bool wasInUse) override;
    void OnQuitRequested() override;
    void OnFocusChanged(bool focused) override;
    void OnPauseChanged(bool paused) override;
    void OnResized(int width, int height) override;

    IBackend& m_backend;
    BackendConfig m_config;
    std::unique_ptr<World> m_world;
    bool m_started = false;
};

} // namespace engine
