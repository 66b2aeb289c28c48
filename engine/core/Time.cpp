/*
 * Holds the shared time state and reads real time from the clock.
 */
#include "engine/core/Time.h"

#include "engine/core/IFrameClock.h"

namespace engine
{
namespace detail
{
TimeState g_time;
} // namespace detail

double Time::realtimeSinceStartup()
{
    const IFrameClock* clock = detail::g_time.clock;
    // Without a clock, the current frame's unscaled time stands in.
    return clock ? clock->RealtimeSinceStartup() : detail::g_time.unscaledTime;
}

} // namespace engine
