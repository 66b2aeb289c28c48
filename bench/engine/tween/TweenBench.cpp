// Cost of running tweens, and the allocations made while they run. Every operator new of the program
// is counted, so a figure of 0 allocations per update means the running state allocates nothing.
#include "bench/support/AllocationCounter.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <new>
#include <vector>

namespace
{
using engine::Ease;
using engine::LoopType;
using engine::Tweens;
using engine::Vector3;

constexpr float FRAME = 1.0f / 60.0f;

/// Runs `state` over frames of the tweens set up so far and reports time and allocations per tween.
void RunFrames(benchmark::State& state, int tweens)
{
    Tweens::Update(FRAME, FRAME); // every tween has started: the steady state
    const long before = AllocationCount();
    for (auto _ : state) Tweens::Update(FRAME, FRAME);
    const long allocations = AllocationCount() - before;
    const auto frames = static_cast<double>(state.iterations());
    // Seconds per tween-update, shown by the library with its own unit (ns).
    state.counters["per_tween"] =
        benchmark::Counter(frames * tweens, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    if (allocations != 0) state.SkipWithError("running tweens allocated");
    Tweens::KillAll();
    Tweens::Update(0.0f, 0.0f);
}

void BM_FloatTweens(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range(0));
    std::vector<float> values(static_cast<std::size_t>(count));
    for (float& value : values)
    {
        Tweens::To<float>([&value] { return value; }, [&value](const float& v) { value = v; }, 1.0f, 1.0f)
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
    }
    RunFrames(state, count);
}
BENCHMARK(BM_FloatTweens)->Arg(1)->Arg(100)->Arg(1000);

void BM_PositionTweens(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range(0));
    std::vector<Vector3> positions(static_cast<std::size_t>(count));
    for (Vector3& position : positions)
    {
        Tweens::To<Vector3>([&position] { return position; }, [&position](const Vector3& v) { position = v; },
                            {0, 0, 20}, 0.08f)
            .SetEase(Ease::OutElastic)
            .SetLoops(-1);
    }
    RunFrames(state, count);
}
BENCHMARK(BM_PositionTweens)->Arg(1000);

void BM_Sequences(benchmark::State& state)
{
    // A spectator's hop, looping: three tweens in one sequence.
    const auto count = static_cast<int>(state.range(0));
    std::vector<Vector3> positions(static_cast<std::size_t>(count));
    for (Vector3& p : positions)
    {
        auto get = [&p] { return p.y; };
        auto set = [&p](const float& y) { p.y = y; };
        Tweens::Sequence()
            .Append(Tweens::To<float>(get, set, 0.15f, 0.1f))
            .Append(Tweens::To<float>(get, set, 0.0f, 0.05f).SetEase(Ease::InQuad))
            .Append(Tweens::To<Vector3>([&p] { return p; }, [&p](const Vector3& v) { p = v; }, Vector3::one(), 0.2f))
            .SetLoops(-1);
    }
    RunFrames(state, count);
}
BENCHMARK(BM_Sequences)->Arg(100);

void BM_StartAndFinishTween(benchmark::State& state)
{
    // A ball flight made and finished over and over: once the pool holds a record, nothing is allocated.
    Vector3 ball;
    auto throwBall = [&ball] {
        Tweens::To<Vector3>([&ball] { return ball; }, [&ball](const Vector3& v) { ball = v; }, {0, 0, 20}, 0.08f)
            .OnComplete([&ball] { ball = Vector3::zero(); });
    };
    throwBall();
    for (int i = 0; i < 10; ++i) Tweens::Update(FRAME, FRAME);
    const long before = AllocationCount();
    for (auto _ : state)
    {
        throwBall();
        for (int i = 0; i < 6; ++i) Tweens::Update(FRAME, FRAME);
    }
    const long allocations = AllocationCount() - before;
    state.counters["allocs_per_tween"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    if (allocations != 0) state.SkipWithError("recycled tweens allocated");
}
BENCHMARK(BM_StartAndFinishTween);

} // namespace
