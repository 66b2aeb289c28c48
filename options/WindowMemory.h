#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/IBackend.h"

#include <functional>

/// The window as the player left it: its place and size when not full screen, and whether it filled the
/// screen. Kept in the desktop options and read back at the next start.
struct WindowState
{
    engine::WindowRect placement;
    bool fullScreen = false;
    bool operator==(const WindowState&) const = default;
};

/// Puts the window of the last run into the backend's configuration and, while the game runs, saves the
/// window each time it settles (a drag or a resize sends many steps: only the last one is written) and
/// once more when it goes. Registers itself as an engine system for its lifetime.
class WindowMemory final : public engine::IEngineSystem
{
public:
    /// How long the window must keep still before it is saved, in real seconds.
    static constexpr float SETTLE_SECONDS = 0.5f;

    /// The remembered window, if there is one, as the place, size and full screen of `config`.
    static void ApplyTo(engine::BackendConfig& config);

    /// `read` tells where the window is now.
    explicit WindowMemory(std::function<WindowState()> read);
    ~WindowMemory() override;
    WindowMemory(const WindowMemory&) = delete;
    WindowMemory& operator=(const WindowMemory&) = delete;

    void OnFrame(float deltaTime, float unscaledDeltaTime) override;

private:
    void Save(const WindowState& state);

    std::function<WindowState()> m_read;
    WindowState m_saved;
    WindowState m_seen;
    float m_stillFor = 0.0f;
};
