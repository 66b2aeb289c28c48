#pragma once

#include "engine/core/Result.h"
#include "replay/Replay.h"
#include "replay/WrappedBackend.h"

#include <cstddef>
#include <cstdint>

/// Plays a recorded run back to the engine: from Begin() on, every frame lasts what it lasted when it was
/// recorded and gets exactly the inputs it got then. Before Begin(), and for what the inner backend does
/// besides (drawing, quitting), the inner backend answers; its own pointer and keys do not reach the run.
class ReplayBackend final : public WrappedBackend
{
public:
    ReplayBackend(engine::IBackend& inner, const Replay& replay) : WrappedBackend(inner), m_replay(replay) {}

    /// The recording's frame 0 is the next frame.
    void Begin() { m_begun = true; }
    /// Every recorded frame has run.
    bool Finished() const { return m_playing && m_frame + 1 >= m_replay.FrameCount(); }

    void PumpEvents(engine::IPlatformEvents& events) override;

private:
    double BeginFrame(int targetFrameRate) override;
    double RealtimeSinceStartup() const override { return m_inner.Clock().RealtimeSinceStartup() + m_ahead; }
    double FixedStep() const override;

    const Replay& m_replay;
    bool m_begun = false;
    bool m_playing = false;
    std::uint64_t m_frame = 0;
    std::size_t m_step = 0;
    std::uint32_t m_stepFrame = 0; // frames of steps[m_step] already run
    std::size_t m_event = 0;
    double m_ahead = 0.0; // how far the recorded frames have run ahead of the inner clock
};
