#pragma once

#include "engine/core/IFrameClock.h"

#include <functional>

namespace engine
{

/// A clock that measures real time (std::chrono::steady_clock) and paces frames to a target rate by
/// sleeping until each frame's start time. For backends with a real display; the headless one steps.
class SteadyFrameClock final : public IFrameClock
{
public:
    using Now = std::function<double()>;            // seconds on some steady scale
    using SleepUntil = std::function<void(double)>; // returns at (or after) that time

    SteadyFrameClock();
    /// With a given time source, so that pacing can be checked without waiting.
    SteadyFrameClock(Now now, SleepUntil sleepUntil);

    double BeginFrame(int targetFrameRate) override;
    double RealtimeSinceStartup() const override { return m_now() - m_start; }
    double FixedStep() const override { return 0.0; }

private:
    Now m_now;
    SleepUntil m_sleepUntil;
    double m_start;
    double m_lastFrame;
    double m_deadline = -1.0; // when the next frame may begin; -1 when not pacing
};

} // namespace engine
