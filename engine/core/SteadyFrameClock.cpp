#include "engine/core/SteadyFrameClock.h"

#include <chrono>
#include <thread>

namespace engine
{
namespace
{
using Clock = std::chrono::steady_clock;

double SteadyNow()
{
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

void SteadySleepUntil(double seconds)
{
    std::this_thread::sleep_until(
        Clock::time_point(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds))));
}
} // namespace

SteadyFrameClock::SteadyFrameClock() : SteadyFrameClock(SteadyNow, SteadySleepUntil) {}

SteadyFrameClock::SteadyFrameClock(Now now, SleepUntil sleepUntil)
    : m_now(std::move(now)), m_sleepUntil(std::move(sleepUntil)), m_start(m_now()), m_lastFrame(m_start)
{
}

double SteadyFrameClock::BeginFrame(int targetFrameRate)
{
    double now = m_now();
    if (targetFrameRate > 0)
    {
        const double period = 1.0 / targetFrameRate;
        // Frames start on a fixed schedule, so sleeping a little long once does not slow the rate; a
        // frame that ran more than a whole period late starts a new schedule instead of racing to catch up.
        if (m_deadline < 0.0 || now - m_deadline > period)
        {
            m_deadline = now;
        }
        else if (now < m_deadline)
        {
            m_sleepUntil(m_deadline);
            now = m_now();
        }
        m_deadline += period;
    }
    else
    {
        m_deadline = -1.0;
    }
    const double delta = now - m_lastFrame;
    m_lastFrame = now;
    return delta;
}

} // namespace engine
