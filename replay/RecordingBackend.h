#pragma once

#include "engine/core/IPlatformEvents.h"
#include "engine/core/Result.h"
#include "replay/Replay.h"
#include "replay/WrappedBackend.h"

#include <cstdint>
#include <vector>

/// Stands between the engine and its backend and notes every frame's length and every input the backend
/// delivers, from Begin() on, without changing either: the run goes exactly as it would unrecorded.
class RecordingBackend final : public WrappedBackend, private engine::IPlatformEvents
{
public:
    explicit RecordingBackend(engine::IBackend& inner) : WrappedBackend(inner) {}

    /// Starts noting with the next frame (frame 0 of the recording); what came before is left out.
    void Begin();
    /// Stops noting; the frames and inputs noted so far stay.
    void End() { m_recording = false; }
    bool Recording() const { return m_recording; }
    /// Notes what the game around the run did in this frame (Advert, Reward), while recording.
    void NoteGameEvent(ReplayEvent event) { Note(event); }
    /// Moves the frames and inputs noted into `replay` (its steps and events).
    void TakeInto(Replay& replay);

    void PumpEvents(engine::IPlatformEvents& events) override;

private:
    double BeginFrame(int targetFrameRate) override;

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

    engine::IPlatformEvents* m_target = nullptr;
    bool m_recording = false;
    bool m_begun = false; // Begin() asked; recording starts at the next frame
    std::uint32_t m_frame = 0;
    std::vector<ReplayStep> m_steps;
    std::vector<ReplayEvent> m_events;
};
