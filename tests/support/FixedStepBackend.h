#pragma once

#include "engine/core/IPlatformEvents.h"
#include "replay/WrappedBackend.h"

#include <cstdint>

namespace spindle_test
{

/// A real backend whose frames each last exactly `step` of game time (and of real time since start-up, as
/// the game reads it), whatever the wall clock measured: a window's picture after N frames then shows the
/// same moment of every tween and pulse on a busy machine as on an idle one. The inner clock still paces
/// the frames as it would, so what runs in real time beside the game (the audio device, workers) keeps at
/// least the time per frame it has on an idle machine.
class FixedStepBackend final : public WrappedBackend
{
public:
    explicit FixedStepBackend(engine::IBackend& inner, double step = 1.0 / 60.0) : WrappedBackend(inner), m_step(step)
    {
    }

    void PumpEvents(engine::IPlatformEvents& events) override { m_inner.PumpEvents(events); }

private:
    double BeginFrame(int targetFrameRate) override
    {
        m_inner.Clock().BeginFrame(targetFrameRate);
        ++m_frames;
        return m_step;
    }
    double RealtimeSinceStartup() const override { return static_cast<double>(m_frames) * m_step; }
    double FixedStep() const override { return m_step; }

    double m_step;
    std::uint64_t m_frames = 0;
};

} // namespace spindle_test
