/*
 * Pins down the behaviour of single tweens: start, delay, easing, loops, killing, pausing,
 * callbacks, links and the reuse of records. The tests tween local variables through getters and
 * setters, advance time with the fixture's Step and compare against values worked out from the
 * ease curve. Most tweens carry the variable's address as their target, which is what the kill and
 * query calls look up. Callbacks count or flag events, so a test can tell a completion from a
 * kill.
 */
#include "TweenFixture.h"
#include "engine/core/EngineSystem.h"

#include <algorithm>
#include <cmath>

using engine::Color;
using engine::Ease;
using engine::LoopType;
using engine::Quaternion;
using engine::Tween;
using engine::Tweens;
using engine::Vector3;
using tween_test::ExpectNear;

namespace
{
class TweenTest : public tween_test::TweenFixture
{
};
} // namespace

TEST_F(TweenTest, ReachesItsEndValueExactlyAndEasesOutQuadByDefault)
{
    float value = 10.0f;
    int completions = 0;
    FloatTo(value, 20.0f, 1.0f).OnComplete([&] { ++completions; });
    Step(0.5f);
    EXPECT_NEAR(value, 17.5f, 1e-4f); // OutQuad is three quarters of the way at half time
    // Three steps of 0.1 s bring the time to 0.8 s; the next 0.3 s overshoots the one-second end.
    // The value must stop at 20 and the completion must run once.
    Step(0.3f, 3);
    Step(0.3f); // past the end
    EXPECT_FLOAT_EQ(value, 20.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, StartsAtTheNextUpdateAndReadsItsStartWhenTheDelayEnds)
{
    float value = 0.0f;
    const Tween tween = FloatTo(value, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    value = 4.0f; // changed during the delay: the tween starts from here
    // 0.75 s have passed in all, 0.5 s of them delay. A quarter of the way from 4 to 10 is 5.5; a
    // start read at creation would give 2.5.
    Step(0.5f);   // 0.25 s into the tween
    EXPECT_NEAR(value, 5.5f, 1e-4f);
    EXPECT_NEAR(tween.Elapsed(), 0.25f, 1e-5f);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart)
{
    Vector3 position{1, 2, 3};
    // The end is added to the start, so y goes from 2 to 7 while the zeros leave x and z alone.
    Vector3To(position, {0, 5, 0}, 0.5f).SetRelative();
    Step(1.0f);
    ExpectNear(position, {1, 7, 3});
}

TEST_F(TweenTest, LoopsEndWhereTheirTypeSays)
{
    struct Case
    {
        LoopType type;
        int loops;
        float end;
    };
    // Restart runs 0 to 1 each time and ends at 1. Yoyo turns round on each loop, so an even count
    // ends at the start and an odd one at the end. Incremental goes on from where the last loop
    // stopped: three loops of 1 make 3.
    const Case cases[] = {
        {LoopType::Restart, 3, 1.0f},
        {LoopType::Yoyo, 2, 0.0f},
        {LoopType::Yoyo, 3, 1.0f},
        {LoopType::Incremental, 3, 3.0f},
    };
    for (const Case& c : cases)
    {
        float value = 0.0f;
        int steps = 0;
        int completions = 0;
        FloatTo(value, 1.0f, 1.0f).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
            ++completions;
        });
        // Three loops take 3.5 s in 14 frames of 0.25 s. The half second beyond the end shows that
        // a finished tween makes no more steps and does not complete twice.
        Step(c.loops + 0.5f, 4 * c.loops + 2);
        EXPECT_FLOAT_EQ(value, c.end) << static_cast<int>(c.type) << " x" << c.loops;
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, YoyoPlaysTheEaseBackwardsOnTheWayBack)
{
    float value = 0.0f;
    FloatTo(value, 1.0f, 1.0f).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    // InQuad is t²: 0.5 gives 0.25 on the way out. At 1.5 s the way back is half done and mirrors
    // to 0.5 again; at 1.75 s a quarter is left, which gives 0.0625.
    Step(0.5f);
    EXPECT_NEAR(value, 0.25f, 1e-4f);
    Step(1.0f); // halfway back: the same point of the curve
    EXPECT_NEAR(value, 0.25f, 1e-4f);
    Step(0.25f);
    EXPECT_NEAR(value, 0.0625f, 1e-4f);
}

TEST_F(TweenTest, EndlessLoopsNeverComplete)
{
    float value = 0.0f;
    bool completed = false;
    const Tween tween = FloatTo(value, 437.0f, 1.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] {
        completed = true;
    });
    // The remaining 0.75 s is half of a 1.5 s leg, hence 437 / 2. Each leg counts as one loop, so
    // 30.75 / 1.5 = 20.5 gives 20 completed loops.
    Step(30.75f, 123); // ten periods of 3 s and a quarter of the way out
    EXPECT_NEAR(value, 437.0f / 2.0f, 0.05f);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_EQ(tween.CompletedLoops(), 20);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(std::isinf(tween.Duration()));
}

TEST_F(TweenTest, EndlessLoopKeepsItsPaceThroughADayOfFrames)
{
    // A menu left open: a float counting all the seconds would by now step in 8 ms units.
    float value = 0.0f;
    FloatTo(value, 437.0f, 1.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    const float frame = 0.1f;
    // A day of 0.1 s frames and three more. 86400 is a multiple of the 3 s period, so the phase
    // ends near 0.3 s.
    const int frames = 24 * 3600 * 10 + 3;
    for (int i = 0; i < frames; ++i) Tweens::Update(frame, frame);
    // Multiplied once in double from the float's real value, so the reference carries no error
    // summed up over the frames.
    const double phase = std::fmod(static_cast<double>(frame) * frames, 3.0);
    // Folds the period: the first 1.5 s go out, the rest come back, scaled to 437. The tolerance
    // of 10 below equals about 0.034 s at this speed.
    const double expected = (phase < 1.5 ? phase : 3.0 - phase) / 1.5 * 437.0;
    EXPECT_NEAR(value, expected, 10.0); // within a few hundredths of a second after a day
    // Every frame still moves it by the same step, away from the turns.
    int checked = 0;
    for (int i = 0; i < 10; ++i)
    {
        const float previous = value;
        Tweens::Update(frame, frame);
        // A frame moves the value by 437 / 15, about 29. One that contains a turn starts and ends
        // within that distance of it and shows a shorter step, so frames within 40 of either end
        // are skipped.
        if (std::min(previous, value) < 40.0f || std::max(previous, value) > 397.0f) continue;
        EXPECT_NEAR(std::fabs(value - previous), 437.0f / 15.0f, 0.05f);
        ++checked;
    }
    // Makes sure the loop above did not pass merely by skipping its frames.
    EXPECT_GE(checked, 4);
}

TEST_F(TweenTest, ZeroDurationEndsOnTheFirstUpdate)
{
    float value = 0.0f;
    bool completed = false;
    FloatTo(value, 3.0f, 0.0f).OnComplete([&] { completed = true; });
    // Creating the tween writes nothing, even with no duration. The first update does, and it
    // needs no time to pass.
    EXPECT_FLOAT_EQ(value, 0.0f);
    Step(0.0f);
    EXPECT_FLOAT_EQ(value, 3.0f);
    EXPECT_TRUE(completed);
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens)
{
    float a = 0.0f;
    float b = 0.0f;
    Vector3 other;
    bool killedCalled = false;
    bool completedA = false;
    FloatTo(a, 1.0f, 1.0f).OnKill([&] { killedCalled = true; }).OnComplete([&] { completedA = true; });
    // A second tween on the same variable, built without the helper but given the same target.
    // Kill must find both by that address, hence the count of 2.
    Tweens::To<float>([&] { return a; }, [&](const float& v) { a = v; }, 2.0f, 1.0f).SetTarget(&a);
    FloatTo(b, 1.0f, 1.0f);
    Vector3To(other, {1, 1, 1}, 1.0f);
    Step(0.5f);
    // Killing without completing leaves the value where it was, so a later step must not change
    // it.
    const float aAtKill = a;
    EXPECT_TRUE(Tweens::IsTweening(&a));
    EXPECT_EQ(Tweens::Kill(&a), 2);
    EXPECT_FALSE(Tweens::IsTweening(&a));
    EXPECT_TRUE(killedCalled);
    EXPECT_FALSE(completedA);
    Step(1.0f);
    EXPECT_FLOAT_EQ(a, aAtKill);
    EXPECT_FLOAT_EQ(b, 1.0f);
    ExpectNear(other, {1, 1, 1});
    EXPECT_EQ(Tweens::Kill(&a), 0);
}

TEST_F(TweenTest, KillAllReachesEveryTweenWhileKillCallbacksStartNewOnes)
{
    float values[4] = {};
    for (float& value : values)
    {
        FloatTo(value, 1.0f, 1.0f).OnKill([] {
            // Static because the new tween outlives the callback that starts it. It is given no
            // target, so the checks on the four values do not see it.
            static float spare = 0.0f;
            Tweens::To<float>([] { return spare; }, [](const float& v) { spare = v; }, 1.0f, 1.0f);
        });
    }
    // The count covers the four tweens alive at the call. Those started by the callbacks are
    // neither counted nor killed, or the loop could feed itself without end.
    EXPECT_EQ(Tweens::KillAll(), 4);
    for (const float& value : values) EXPECT_FALSE(Tweens::IsTweening(&value));
    EXPECT_EQ(Tweens::ActiveCount(), 4); // the ones the callbacks started
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd)
{
    float value = 0.0f;
    bool completed = false;
    FloatTo(value, 5.0f, 2.0f).SetDelay(1.0f).OnComplete([&] { completed = true; });
    Step(0.1f);
    // Only 0.1 s of the 1 s delay has passed, so the tween has written nothing yet; completing it
    // must still write the end value and run the completion.
    EXPECT_EQ(Tweens::Kill(&value, true), 1);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_TRUE(completed);
}

TEST_F(TweenTest, HandleIsSafeAfterItsTweenIsGoneAndItsRecordReused)
{
    float first = 0.0f;
    Tween old = FloatTo(first, 1.0f, 0.1f);
    Step(0.2f);
    EXPECT_FALSE(old.IsActive());
    EXPECT_FALSE(static_cast<bool>(old));

    // The next tween gets the recycled record; the old handle must not reach it.
    float second = 0.0f;
    // An unchanged count after the next tween shows that the record was reused. Without that, the
    // calls on the old handle below would prove nothing.
    const std::size_t records = Tweens::RecordCount();
    const Tween fresh = FloatTo(second, 1.0f, 1.0f).SetEase(Ease::Linear);
    EXPECT_EQ(Tweens::RecordCount(), records);
    // None of these calls may reach the new tween. A kill would end it, a pause would hold it at
    // 0, the bounce ease would miss 0.5 and five loops would make its duration 5.
    old.Kill();
    old.Pause();
    old.SetEase(Ease::InBounce).SetLoops(5);
    Step(0.5f);
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_NEAR(second, 0.5f, 1e-5f);
    EXPECT_EQ(fresh.Duration(), 1.0f);

    // A handle that never had a tween answers as one whose tween is gone: inactive, with no time
    // elapsed.
    const Tween none;
    EXPECT_FALSE(none.IsActive());
    EXPECT_EQ(none.Elapsed(), 0.0f);
}

TEST_F(TweenTest, IndependentTweensRunOnUnscaledTime)
{
    float scaled = 0.0f;
    float unscaled = 0.0f;
    FloatTo(scaled, 1.0f, 1.0f).SetEase(Ease::Linear);
    FloatTo(unscaled, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    // The first argument is scaled time, the second unscaled; only the tween set to independent
    // update follows the second.
    Tweens::Update(0.0f, 0.25f); // the game's time is stopped
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_NEAR(unscaled, 0.25f, 1e-6f);
    // The engine's frame loop drives the same update.
    engine::EngineSystems::RunFrame(0.5f, 0.25f);
    EXPECT_NEAR(scaled, 0.5f, 1e-6f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-6f);
}

TEST_F(TweenTest, PauseHoldsAndRestartReplaysFromTheFirstStart)
{
    float value = 0.0f;
    // Without auto-kill the tween stays alive after completing, so its handle can still restart
    // it. It then has to be killed by hand, as at the end of this test.
    Tween tween = FloatTo(value, 1.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(false);
    Step(0.5f);
    tween.Pause();
    Step(0.5f);
    EXPECT_NEAR(value, 0.5f, 1e-6f);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    Step(1.0f);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_TRUE(tween.IsActive()); // kept: no auto-kill
    tween.Restart();
    // Restart writes the start value at once, before any update.
    EXPECT_FLOAT_EQ(value, 0.0f);
    Step(0.25f);
    EXPECT_NEAR(value, 0.25f, 1e-6f);
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweensDuringAnUpdate)
{
    // A chain that restarts itself from its completion, like a ship that keeps rocking.
    float value = 0.0f;
    int rounds = 0;
    // Held in a std::function and captured by reference so that the lambda can call itself from
    // the completion callback.
    std::function<void()> startRound = [&] {
        FloatTo(value, rounds % 2 ? 0.0f : 1.0f, 0.5f).OnComplete([&] {
            ++rounds;
            startRound();
        });
    };
    startRound();
    float other = 0.0f;
    FloatTo(other, 1.0f, 1.0f).OnUpdate([&] { Tweens::Kill(&other); });
    // Two frames of 0.3 s: the 0.5 s round ends in the second one. The other tween kills itself
    // from its own update callback.
    Step(0.6f, 2); // the new round starts at the next update, not in the one that ended the last
    EXPECT_EQ(rounds, 1);
    EXPECT_FALSE(Tweens::IsTweening(&other));
    // Forty frames of 0.25 s at two frames a round make 20 more rounds, 21 in all. A round that
    // also ran in the frame that started it would give more.
    Step(10.0f, 40); // two frames a round
    EXPECT_EQ(rounds, 21);
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    // Finished tweens are recycled: a long run does not keep making records.
    const std::size_t records = Tweens::RecordCount();
    Step(10.0f, 40);
    EXPECT_EQ(Tweens::RecordCount(), records);
}

TEST_F(TweenTest, EveryValueKindReachesItsEnd)
{
    engine::Vector2 v2{1, 1};
    Quaternion rotation = Quaternion::identity();
    Color colour = Color::red();
    Tweens::To<engine::Vector2>([&] { return v2; }, [&](const engine::Vector2& v) { v2 = v; }, {3, -1}, 1.0f);
    Tweens::To<Quaternion>([&] { return rotation; }, [&](const Quaternion& q) { rotation = q; },
                           Quaternion::Euler(0, 90, 0), 1.0f)
        .SetEase(Ease::Linear);
    Tweens::To<Color>([&] { return colour; }, [&](const Color& c) { colour = c; }, Color::blue(), 1.0f);
    Step(0.5f);
    EXPECT_NEAR(Quaternion::Angle(rotation, Quaternion::Euler(0, 45, 0)), 0.0f, 0.05f); // along the arc
    Step(0.5f);
    EXPECT_EQ(v2, engine::Vector2(3, -1));
    EXPECT_LT(Quaternion::Angle(rotation, Quaternion::Euler(0, 90, 0)), 0.05f);
    EXPECT_EQ(colour, Color::blue());
}

TEST_F(TweenTest, AlphaTweenKeepsTheOtherChannels)
{
    Color colour{0.2f, 0.4f, 0.6f, 1.0f};
    Tweens::ToAlpha([&] { return colour; }, [&](const Color& c) { colour = c; }, 0.0f, 0.2f).SetEase(Ease::InSine);
    Step(0.1f);
    // Red changes halfway through, and the final colour must keep 0.9. The tween therefore has to
    // read the colour again for each write and replace only alpha; a copy kept from the start
    // would bring back 0.2.
    colour.r = 0.9f; // changed by someone else meanwhile
    Step(0.1f);
    EXPECT_EQ(colour, Color(0.9f, 0.4f, 0.6f, 0.0f));
}

TEST_F(TweenTest, LinkedTweenDiesWithItsObjectBeforeWritingAgain)
{
    float value = 0.0f;
    bool alive = true;
    bool killed = false;
    bool completed = false;
    FloatTo(value, 1.0f, 1.0f).SetLink([&] { return alive; }).OnKill([&] { killed = true; }).OnComplete([&] {
        completed = true;
    });
    float inSequence = 0.0f;
    bool partAlive = true;
    // The linked tween is the first part of a sequence and is halfway through when its link fails.
    // The whole sequence must end with it, without waiting out the interval.
    const engine::Sequence sequence = Tweens::Sequence()
                                          .Append(FloatTo(inSequence, 1.0f, 1.0f).SetLink([&] { return partAlive; }))
                                          .AppendInterval(1.0f);
    Step(0.5f);
    const float written = value;
    alive = false;
    partAlive = false;
    Step(0.1f);
    // The link is asked before the setter runs, so the update that finds the object gone writes
    // nothing.
    EXPECT_FLOAT_EQ(value, written);
    EXPECT_TRUE(killed);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}
