#pragma once

#include "engine/core/IBackend.h"
#include "engine/core/IFrameClock.h"
#include "engine/core/IPlatformEvents.h"
#include "engine/core/Result.h"
#include "replay/Replay.h"

#include <cstdint>
#include <vector>

/// Stands between the engine and its backend and notes every frame's length and every input the backend
/// delivers, from Begin() on, without changing either: the run goes exactly as it would unrecorded.
class RecordingBackend final : public engine::IBackend, private engine::IFrameClock, private engine::IPlatformEvents
{
public:
    explicit RecordingBackend(engine::IBackend& inner) : m_inner(inner) {}

    /// Starts noting with the next frame (frame 0 of the recording); what came before is left out.
    void Begin();
    /// Stops noting; the frames and inputs noted so far stay.
    void End() { m_recording = false; }
    bool Recording() const { return m_recording; }
    /// Moves the frames and inputs noted into `replay` (its steps and events).
    void TakeInto(Replay& replay);

    engine::Result<void> Create(const engine::BackendConfig& config) override { return m_inner.Create(config); }
    void Destroy() override { m_inner.Destroy(); }
    int ScreenWidth() const override { return m_inner.ScreenWidth(); }
    int ScreenHeight() const override { return m_inner.ScreenHeight(); }
    void SetFullscreen(bool fullscreen) override { m_inner.SetFullscreen(fullscreen); }
    bool IsFullscreen() const override { return m_inner.IsFullscreen(); }
    void PumpEvents(engine::IPlatformEvents& events) override;
    engine::IFrameClock& Clock() override { return *this; }
    engine::IRenderer& Renderer() override { return m_inner.Renderer(); }
    engine::IHaptics& Haptics() override { return m_inner.Haptics(); }
    engine::IReachability& Reachability() override { return m_inner.Reachability(); }

private:
    double BeginFrame(int targetFrameRate) override;
    double RealtimeSinceStartup() const override { return m_inner.Clock().RealtimeSinceStartup(); }
    double FixedStep() const override { return m_inner.Clock().FixedStep(); }

    void OnPointerDown(engine::Vector2 position) override;
    void OnPointerMove(engine::Vector2 position) override;
    void OnPointerUp(engine::Vector2 position) override;
    void OnScroll(engine::Vector2 delta) override;
    void OnKeyDown(engine::KeyCode key) override;
    void OnKeyUp(engine::KeyCode key) override;
    void OnTextInput(std::string_view text) override { m_target->OnTextInput(text); }
    void OnPadButton(engine::PadButton button, bool down) override;
    void OnPadAxis(engine::PadAxis axis, float value) override;
    void OnPadAdded() override;
    void OnPadRemoved(bool wasInUse) override;
    void OnQuitRequested() override { m_target->OnQuitRequested(); }
    void OnFileDropped(const std::string& path) override { m_target->OnFileDropped(path); }
    void OnFocusChanged(bool focused) override;
    void OnPauseChanged(bool paused) override;
    void OnResized(int width, int height) override;

    void Note(ReplayEvent event);

    engine::IBackend& m_inner;
    engine::IPlatformEvents* m_target = nullptr;
    bool m_recording = false;
    bool m_begun = false; // Begin() asked; recording starts at the next frame
    std::uint32_t m_frame = 0;
    std::vector<ReplayStep> m_steps;
    std::vector<ReplayEvent> m_events;
};
