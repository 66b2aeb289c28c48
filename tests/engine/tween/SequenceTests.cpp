/*
 * Checks tween sequences by stepping time by hand and comparing the tweened values with points
 * worked out on each timeline. The values are plain locals that the tweens read and write through
 * captured references, so a check can read them straight after a step. Callbacks, joins, inserts,
 * delays and nesting are judged by when they fire, loops by the value shown partway through a
 * pass, and kills by what stops moving. Each step goes through Tweens::Update, which advances
 * everything alive, so sequences built earlier in a test keep running beside later ones.
 */
#include "TweenFixture.h"
#include "engine/log/EngineLog.h"

#include <string>
#include <vector>

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
using engine::Tweens;
using engine::Vector3;
using tween_test::ExpectNear;

namespace
{
class SequenceTest : public tween_test::TweenFixture
{
protected:
    /// Game time so far, advanced by Run.
    float m_now = 0.0f;

    // Feeds whole frames only, so `seconds` should be a multiple of `frame`; anything else is
    // rounded to the nearest frame.
    void Run(float seconds, float frame = 0.01f)
    {
        // The added 0.5 rounds to nearest: a quotient such as 9.9999 would otherwise be cut to 9
        // and lose a frame.
        const int frames = static_cast<int>(seconds / frame + 0.5f);
        for (int i = 0; i < frames; ++i)
        {
            // The clock moves before the update, so a callback that reads m_now sees the end of
            // the frame it fires in: 0.01 for one due at time 0.
            m_now += frame;
            Tweens::Update(frame, frame);
        }
    }
};
} // namespace

TEST_F(SequenceTest, LaterTweensStartFromWhereEarlierOnesLeftTheValue)
{
    // A spectator's hop: up 0.15 and back to its rest height, then a springy scale.
    Vector3 position{0, 2, 5};
    Vector3 scale = Vector3::one();
    bool hopDone = false;
    // Kept as a number before anything moves, because the way down has to end here whatever
    // position.y holds by then.
    const float rest = position.y;
    Sequence hop = Tweens::Sequence();
    hop.Append(Tweens::To<float>([&] { return position.y; }, [&](const float& y) { position.y = y; },
                                 position.y + 0.15f, 0.1f)
                   .SetEase(Ease::OutQuad))
        .Append(Tweens::To<float>([&] { return position.y; }, [&](const float& y) { position.y = y; }, rest, 0.05f)
                    .SetEase(Ease::InQuad))
        .Append(Vector3To(scale, Vector3::one() * 1.842702f, 0.2f).SetEase(Ease::OutElastic))
        .OnComplete([&] { hopDone = true; });
    EXPECT_FLOAT_EQ(hop.Duration(), 0.35f);
    Run(0.1f);
    EXPECT_NEAR(position.y, 2.15f, 1e-4f);
    Run(0.025f, 0.025f);
    // Half of the 0.05 s way down is a quarter of the distance under InQuad: 2.15 - 0.0375 =
    // 2.1125. A start value read when the sequence was built would be 2, and nothing would move.
    EXPECT_NEAR(position.y, 2.15f - 0.15f * 0.25f, 1e-4f); // InQuad down, from the top
    Run(0.025f, 0.025f);
    EXPECT_NEAR(position.y, rest, 1e-4f);
    ExpectNear(scale, Vector3::one());
    // One frame more than the 0.2 s needed, so that rounding in the summed frame times cannot
    // leave the end just out of reach.
    Run(0.21f);
    ExpectNear(scale, Vector3::one() * 1.842702f);
    EXPECT_TRUE(hopDone);
    EXPECT_FALSE(hop.IsActive());
}

TEST_F(SequenceTest, InsertJoinIntervalsAndCallbacksKeepTheirTimes)
{
    // A bonus text: shown at once, grows and fades in at 2 s, waits 1 s, shrinks and fades out.
    float scale = 3.0f;
    float alpha = 0.0f;
    float shownAt = -1.0f;
    float hiddenAt = -1.0f;
    auto scaleTo = [&](float end, float duration) { return FloatTo(scale, end, duration); };
    auto fadeTo = [&](float end, float duration) { return FloatTo(alpha, end, duration).SetEase(Ease::Linear); };
    // The timeline: callback at 0, fade in from 2 to 2.2, growth from 2 to 2.25, the wait from
    // 2.25 to 3.25, then the shrink from 3.25 to 3.5 with the fade out joined at 3.25 and done at
    // 3.26.
    Tweens::Sequence()
        .AppendCallback([&] { shownAt = m_now; })
        .Insert(2.0f, fadeTo(1.0f, 0.2f))
        .Insert(2.0f, scaleTo(1.2f, 0.25f).SetEase(Ease::OutQuad))
        .AppendInterval(1.0f)
        .Append(scaleTo(0.0f, 0.25f).SetEase(Ease::InCubic))
        .Join(fadeTo(0.0f, 0.01f).OnComplete([&] { hiddenAt = m_now; }));
    Run(0.01f);
    EXPECT_NEAR(shownAt, 0.01f, 1e-5f);
    // Now at 1.99, one frame before the inserted tweens, so both values must still be untouched.
    Run(1.98f);
    EXPECT_FLOAT_EQ(scale, 3.0f);
    EXPECT_FLOAT_EQ(alpha, 0.0f);
    Run(0.26f);
    EXPECT_FLOAT_EQ(scale, 1.2f);
    EXPECT_FLOAT_EQ(alpha, 1.0f);
    Run(1.0f);
    // At 3.25 the shrink may just have begun, depending on rounding. InCubic hardly moves at
    // first, so a small tolerance covers both cases.
    EXPECT_NEAR(scale, 1.2f, 1e-3f);
    Run(0.02f);
    EXPECT_NEAR(hiddenAt, 3.26f, 0.0101f); // within a frame
    EXPECT_FLOAT_EQ(alpha, 0.0f);
    Run(0.3f);
    EXPECT_FLOAT_EQ(scale, 0.0f);
}

TEST_F(SequenceTest, PrependAndPrependIntervalMoveEverythingLater)
{
    std::vector<std::string> order;
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    // The returned lambda outlives this call, so it copies `name` and refers only to `order`,
    // which lives in the test.
    auto mark = [&](const char* name) { return [&order, name] { order.push_back(name); }; };
    Sequence sequence = Tweens::Sequence();
    // Worked through: a runs 0 to 1, the interval moves it to 0.5, and b moves it on to 0.75,
    // ending at 1.75. Join takes the start of the part added last, the callback at 0, so c starts
    // at 0 too.
    sequence.Append(FloatTo(a, 1.0f, 1.0f).OnStart(mark("a")))
        .PrependInterval(0.5f)
        .Prepend(FloatTo(b, 1.0f, 0.25f).OnStart(mark("b")))
        .InsertCallback(1.0f, mark("callback at 1"))
        .PrependCallback(mark("callback at 0"))
        .Join(FloatTo(c, 1.0f, 0.1f).OnStart(mark("c joined b")));
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.75f);
    Run(0.05f, 0.05f);
    // All three are due at time 0 and fire in the order they were added, although the callback was
    // prepended after b.
    EXPECT_EQ(order, (std::vector<std::string>{"b", "callback at 0", "c joined b"}));
    Run(0.65f, 0.05f); // 0.7: a starts at 0.75
    EXPECT_EQ(order.size(), 3u);
    EXPECT_FLOAT_EQ(b, 1.0f);
    Run(0.1f, 0.05f);
    EXPECT_EQ(order.back(), "a");
    Run(0.25f, 0.05f);
    EXPECT_EQ(order.back(), "callback at 1");
    // A started sequence can no longer be changed, nor take a tween that has started; both are told.
    std::vector<std::string> warnings;
    engine::EngineLog::SetSink([&](engine::LogLevel, std::string_view line) { warnings.emplace_back(line); });
    sequence.AppendInterval(5.0f);
    Tweens::Sequence().Append(FloatTo(a, 0.0f, 1.0f)).Append(sequence);
    // Takes the sink away before `warnings` goes out of scope, since the lambda refers to it.
    engine::EngineLog::SetSink({});
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.75f);
    EXPECT_TRUE(sequence.IsActive());
    // An assert, because the next line indexes the vector.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[1], "Tweens: only a tween that has not started and is in no sequence can join one");
}

TEST_F(SequenceTest, OneLongStepFiresEveryCallbackOnceInOrder)
{
    std::vector<int> fired;
    float value = 0.0f;
    bool completed = false;
    Tweens::Sequence()
        .AppendCallback([&] { fired.push_back(0); })
        .Append(FloatTo(value, 1.0f, 1.0f).OnComplete([&] { completed = true; }))
        .AppendCallback([&] { fired.push_back(1); })
        .AppendInterval(1.0f)
        .AppendCallback([&] { fired.push_back(2); });
    // A single update of 5 s jumps over the whole 2 s timeline.
    Run(5.0f, 5.0f);
    EXPECT_EQ(fired, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(SequenceTest, RestartLoopsShowTheStartAgainAndYoyoPlaysBack)
{
    // A glow that fades out while it grows, again and again.
    float alpha = 1.0f;
    float scale = 1.0f;
    const Sequence glow = Tweens::Sequence()
                              .Append(FloatTo(alpha, 0.0f, 1.0f).SetEase(Ease::Linear))
                              .Join(FloatTo(scale, 1.2f, 1.0f).SetEase(Ease::Linear))
                              .SetLoops(-1);
    // Two full passes and half of the third. Each pass must begin again from alpha 1 and scale 1,
    // which gives 0.5 and 1.1 here.
    Run(2.5f, 0.05f);
    EXPECT_NEAR(alpha, 0.5f, 1e-3f);
    EXPECT_NEAR(scale, 1.1f, 1e-3f);
    EXPECT_EQ(glow.CompletedLoops(), 2);

    float x = 0.0f;
    int callbacks = 0;
    Tweens::Sequence()
        .Append(FloatTo(x, 10.0f, 1.0f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++callbacks; })
        .Append(FloatTo(x, 20.0f, 1.0f).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    // The first tween ended at 10 after 1 s, so half a second of the second one gives 15.
    Run(1.5f, 0.05f);
    EXPECT_NEAR(x, 15.0f, 1e-3f);
    Run(1.0f, 0.05f); // half a second on the way back
    EXPECT_NEAR(x, 15.0f, 1e-3f);
    // At 4.5 s both passes of 2 s are over, and the backward one has ended at the very start, 0.
    // The callback was crossed at 1 s and again at 3 s.
    Run(2.0f, 0.05f);
    EXPECT_FLOAT_EQ(x, 0.0f);
    EXPECT_EQ(callbacks, 2); // passed forwards and backwards
}

TEST_F(SequenceTest, KillingASequenceOrTheTargetOfOneOfItsTweensStopsItAll)
{
    float a = 0.0f;
    float b = 0.0f;
    const Tween first = FloatTo(a, 1.0f, 1.0f);
    Sequence sequence = Tweens::Sequence().Append(first).Append(FloatTo(b, 1.0f, 1.0f));
    // b counts as tweening although its part is not due until 1 s.
    EXPECT_TRUE(Tweens::IsTweening(&b));
    // The sequence counts as one; its parts are not counted on their own.
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    Run(0.5f, 0.05f);
    EXPECT_EQ(Tweens::Kill(&b), 1);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_FALSE(first.IsActive());
    const float frozen = a;
    Run(2.0f, 0.05f);
    EXPECT_FLOAT_EQ(a, frozen);
    EXPECT_FLOAT_EQ(b, 0.0f);

    // Killed from inside by one of its parts: nothing after that runs, not even its own callbacks.
    float c = 0.0f;
    bool after = false;
    // The first frame of 0.5 s reaches past the tween's end at 0.1, so the appended callback would
    // be due in the very step in which the kill happens.
    Tweens::Sequence()
        .Append(FloatTo(c, 1.0f, 0.1f).OnComplete([&] { Tweens::Kill(&c); }))
        .AppendCallback([&] { after = true; })
        .OnUpdate([&] { after = true; })
        .OnStepComplete([&] { after = true; })
        .SetLoops(2);
    Run(1.0f, 0.5f);
    EXPECT_FALSE(after);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(SequenceTest, DelaysNestingAndTheTimelinesEase)
{
    float inner = 0.0f;
    float outer = 0.0f;
    const Sequence nested =
        Tweens::Sequence().AppendInterval(0.5f).Append(FloatTo(inner, 1.0f, 0.5f).SetEase(Ease::Linear));
    // Delays add up: outer moves from 1 + 0.5 = 1.5 to 2.5, nested follows from 2.5 to 3.5, and
    // inner moves only in its second half, from 3 to 3.5. At 3.25 it is therefore halfway.
    Tweens::Sequence()
        .Append(FloatTo(outer, 1.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f))
        .Append(nested)
        .SetDelay(1.0f);
    Run(1.45f, 0.05f);
    EXPECT_FLOAT_EQ(outer, 0.0f); // the sequence's delay, then the tween's own
    Run(1.05f, 0.05f);
    EXPECT_FLOAT_EQ(outer, 1.0f);
    Run(0.75f, 0.05f);
    EXPECT_NEAR(inner, 0.5f, 1e-3f);

    // The sequence's own ease bends its whole timeline.
    float eased = 0.0f;
    // The inner tween is linear, so the 0.25 at half time (0.5 squared) comes from the sequence's
    // ease alone.
    Tweens::Sequence().Append(FloatTo(eased, 1.0f, 1.0f).SetEase(Ease::Linear)).SetEase(Ease::InQuad);
    Run(0.5f, 0.05f);
    EXPECT_NEAR(eased, 0.25f, 1e-3f);
}
