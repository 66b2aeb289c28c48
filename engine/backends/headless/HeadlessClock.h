#pragma once

#include "engine/core/IFrameClock.h"

#include <cstdint>

namespace engine
{

/// A clock that steps exactly `step` seconds per frame and never looks at the wall clock, so a run
/// repeats exactly. Real time since start-up is frames × step.
class HeadlessClock final : public IFrameClock
{
public:
    explicit HeadlessClock(double step) : m_step(step) {}
    double BeginFrame(int /*targetFrameRate*/) override
    {
        ++m_frames;
        return m_step;
    }
    double RealtimeSinceStartup() const override { return static_cast<double>(m_frames) * m_step; }
    double FixedStep() const override { return m_step; }
    std::uint64_t frames() const { return m_frames; }

private:
    double m_step;
    std::uint64_t m_frames = 0;
};

} // namespace engine
