#pragma once

#include "engine/core/IFrameClock.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <thread>

namespace engine
{

/// A clock that steps exactly `step` seconds per frame and never looks at the wall clock, so a run
/// repeats exactly. Real time since start-up is frames × step. While `paceWhile` answers true (something
/// outside the game runs in real time, such as a download), a frame also lasts `step` of real time, as a
/// window's frame would; the step itself stays the same.
class HeadlessClock final : public IFrameClock
{
public:
    using PacePredicate = std::function<bool()>;
    /// How a paced frame waits until the given moment (the thread sleeps; tests may count instead).
    using WaitUntil = std::function<void(std::chrono::steady_clock::time_point)>;

    explicit HeadlessClock(double step, PacePredicate paceWhile = {}, WaitUntil waitUntil = {})
        : m_step(step), m_paceWhile(std::move(paceWhile)), m_waitUntil(std::move(waitUntil))
    {
    }
    double BeginFrame(int /*targetFrameRate*/) override
    {
        ++m_frames;
        Pace();
        return m_step;
    }
    double RealtimeSinceStartup() const override { return static_cast<double>(m_frames) * m_step; }
    double FixedStep() const override { return m_step; }
    std::uint64_t frames() const { return m_frames; }

private:
    void Pace()
    {
        const auto now = std::chrono::steady_clock::now();
        if (m_paceWhile && m_paceWhile() && m_lastFrame)
        {
            const auto due = *m_lastFrame + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                std::chrono::duration<double>(m_step));
            if (due > now)
            {
                if (m_waitUntil)
                    m_waitUntil(due);
                else
                    std::this_thread::sleep_until(due);
                m_lastFrame = due;
                return;
            }
        }
        m_lastFrame = now;
    }

    double m_step;
    std::uint64_t m_frames = 0;
    PacePredicate m_paceWhile;
    WaitUntil m_waitUntil;
    std::optional<std::chrono::steady_clock::time_point> m_lastFrame;
};

} // namespace engine
