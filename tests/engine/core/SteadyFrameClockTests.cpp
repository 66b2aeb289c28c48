#include "engine/core/SteadyFrameClock.h"

#include <gtest/gtest.h>
#include <vector>

using engine::SteadyFrameClock;

namespace
{
/// A pretend steady clock: time moves only when the test says (work) or the clock sleeps.
struct FakeTime
{
    double now = 100.0;
    std::vector<double> sleeps;
    SteadyFrameClock MakeClock()
    {
        return SteadyFrameClock([this] { return now; },
                                [this](double until) {
                                    sleeps.push_back(until);
                                    if (until > now) now = until;
                                });
    }
};
} // namespace

TEST(SteadyFrameClock, MeasuresWithoutPacing)
{
    FakeTime t;
    SteadyFrameClock clock = t.MakeClock();
    t.now += 0.25; // start-up work
    EXPECT_NEAR(clock.BeginFrame(-1), 0.25, 1e-9);
    t.now += 0.01;
    EXPECT_NEAR(clock.BeginFrame(-1), 0.01, 1e-9);
    EXPECT_NEAR(clock.RealtimeSinceStartup(), 0.26, 1e-9);
    EXPECT_TRUE(t.sleeps.empty());
    EXPECT_EQ(clock.FixedStep(), 0.0);
}

TEST(SteadyFrameClock, PacesToTheTargetRateOnAFixedSchedule)
{
    FakeTime t;
    SteadyFrameClock clock = t.MakeClock();
    clock.BeginFrame(50); // 20 ms frames; the schedule starts here, at 100 s
    t.now += 0.005;       // a short frame: sleeps until 100.02
    EXPECT_NEAR(clock.BeginFrame(50), 0.02, 1e-9);
    t.now += 0.025; // a frame 5 ms too long: starts at once, the next deadline stays on schedule
    EXPECT_NEAR(clock.BeginFrame(50), 0.025, 1e-9);
    t.now += 0.005; // back on schedule at 100.06
    EXPECT_NEAR(clock.BeginFrame(50), 0.015, 1e-9);
    EXPECT_EQ(t.sleeps.size(), 2u);
    EXPECT_NEAR(t.sleeps.back(), 100.06, 1e-9);
    t.now += 1.0; // a long stall: a new schedule, no burst of unpaced frames
    clock.BeginFrame(50);
    t.now += 0.001;
    clock.BeginFrame(50);
    EXPECT_NEAR(t.sleeps.back(), t.now, 1e-9);
    EXPECT_NEAR(t.now, 101.06 + 0.02, 1e-9);
}
