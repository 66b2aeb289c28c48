#pragma once

#include "replay/RecordingBackend.h"
#include "replay/ReplayBackend.h"
#include "replay/WrappedBackend.h"

#include <memory>

/// The backend of a whole window session: it records the runs played (the recorder stands in front of the
/// window all along and notes only from RecordingBackend::Begin() to End()) and, while a replay is watched,
/// puts the replay's frames in front of the window instead. The engine keeps this one backend throughout.
class SessionBackend final : public WrappedBackend
{
public:
    explicit SessionBackend(engine::IBackend& inner) : WrappedBackend(inner), m_recorder(inner) {}

    RecordingBackend& Recorder() { return m_recorder; }
    /// The replay being watched, or nullptr.
    ReplayBackend* Watched() { return m_watched.get(); }

    /// Plays `replay` from the next Begin() of the returned playback on; the replay must outlive the watching.
    /// A run being recorded is left unrecorded.
    ReplayBackend& Watch(const Replay& replay);
    /// The window's own frames and input again (the replay's end, or the watcher leaving it).
    void StopWatching() { m_watched.reset(); }

    void PumpEvents(engine::IPlatformEvents& events) override { Active().PumpEvents(events); }
    engine::IRenderer& Renderer() override { return Active().Renderer(); }

protected:
    double BeginFrame(int targetFrameRate) override { return Active().Clock().BeginFrame(targetFrameRate); }
    double RealtimeSinceStartup() const override;
    double FixedStep() const override;

private:
    engine::IBackend& Active();

    RecordingBackend m_recorder;
    std::unique_ptr<ReplayBackend> m_watched;
};
