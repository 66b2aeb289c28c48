// Cost of a frame of the engine loop: Update dispatch over many components, resuming waiting routines,
// and the allocations of a frame that creates nothing. Every operator new of the program is counted.
#include "bench/support/AllocationCounter.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <vector>

namespace
{
/// Does a little work per frame, as a typical small game component would.
class Mover : public engine::Component
{
protected:
    void Update() override { m_z -= 20.0f * engine::Time::deltaTime(); }

private:
    float m_z = 120.0f;
};

/// Hosts routines without an Update of its own.
class Host : public engine::Component
{
public:
    engine::Coroutine WaitEveryFrame()
    {
        for (;;) co_await engine::WaitForSeconds(0.0f); // a timed wait that is due every frame
    }
    engine::Coroutine WaitLong()
    {
        for (;;) co_await engine::WaitForSeconds(1000.0f);
    }
};

struct Run
{
    engine::HeadlessBackend backend;
    engine::Engine engine{backend};
    Run()
    {
        // A benchmark of an engine that did not start would measure nothing.
        if (auto started = engine.Start(); !started) throw std::runtime_error(started.ErrorText());
    }
};

/// Runs the frames of `state` after a warm-up and reports time per `units` and allocations per frame.
void MeasureFrames(benchmark::State& state, engine::Engine& engine, double units, const char* perWhat)
{
    for (int i = 0; i < 3; ++i) engine.RunFrame(); // Start has run, lists are compact: the steady state
    const long before = AllocationCount();
    for (auto _ : state) engine.RunFrame();
    const long allocations = AllocationCount() - before;
    const auto frames = static_cast<double>(state.iterations());
    state.counters[perWhat] =
        benchmark::Counter(frames * units, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    if (allocations != 0) state.SkipWithError("a frame that creates nothing allocated");
}

void BM_FrameWithUpdatingComponents(benchmark::State& state)
{
    Run run;
    const auto count = state.range(0);
    for (long i = 0; i < count; ++i) engine::GameObject::Create("enemy")->AddComponent<Mover>();
    MeasureFrames(state, run.engine, static_cast<double>(count), "per_component");
}
BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(0)->Arg(10000);

void BM_FrameResumingTimedRoutines(benchmark::State& state)
{
    Run run;
    const auto count = state.range(0);
    Host* host = engine::GameObject::Create("host")->AddComponent<Host>();
    for (long i = 0; i < count; ++i) host->StartCoroutine(host->WaitEveryFrame());
    MeasureFrames(state, run.engine, static_cast<double>(count), "per_resume");
}
BENCHMARK(BM_FrameResumingTimedRoutines)->Arg(10000);

void BM_FrameWithSleepingRoutines(benchmark::State& state)
{
    // Routines whose wait is not over cost a check each frame, nothing more.
    Run run;
    const auto count = state.range(0);
    Host* host = engine::GameObject::Create("host")->AddComponent<Host>();
    for (long i = 0; i < count; ++i) host->StartCoroutine(host->WaitLong());
    MeasureFrames(state, run.engine, static_cast<double>(count), "per_routine");
}
BENCHMARK(BM_FrameWithSleepingRoutines)->Arg(10000);

/// Hands out and takes back pooled objects every frame, as the game's object pool does.
class Pool : public engine::Component
{
public:
    std::vector<engine::GameObject*> items;

protected:
    void Update() override
    {
        for (engine::GameObject* item : items) item->SetActive(!item->activeSelf());
    }
};

void BM_FramePoolTogglingObjects(benchmark::State& state)
{
    Run run;
    const auto count = state.range(0);
    engine::GameObject* poolObject = engine::GameObject::Create("pool");
    Pool* pool = poolObject->AddComponent<Pool>();
    for (long i = 0; i < count; ++i)
    {
        engine::GameObject* item = engine::GameObject::Create("enemy", poolObject);
        item->AddComponent<Mover>();
        item->AddComponent<Host>();
        pool->items.push_back(item);
    }
    MeasureFrames(state, run.engine, static_cast<double>(count), "per_toggle");
}
BENCHMARK(BM_FramePoolTogglingObjects)->Arg(1000);

class Marker : public engine::Component
{
};
class DerivedMarker : public Marker
{
};

void BM_GetComponentByBaseType(benchmark::State& state)
{
    Run run;
    engine::GameObject* go = engine::GameObject::Create("go");
    go->AddComponent<Mover>();
    go->AddComponent<Host>();
    go->AddComponent<DerivedMarker>();
    for (auto _ : state) benchmark::DoNotOptimize(go->GetComponent<Marker>());
}
BENCHMARK(BM_GetComponentByBaseType);

void BM_StartAndFinishRoutine(benchmark::State& state)
{
    // Starting a routine reuses a recycled frame once one of its size has been freed.
    Run run;
    Host* host = engine::GameObject::Create("host")->AddComponent<Host>();
    auto once = []() -> engine::Coroutine { co_return; };
    host->StartCoroutine(once());
    const long before = AllocationCount();
    for (auto _ : state) host->StartCoroutine(once());
    state.counters["allocs_per_start"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StartAndFinishRoutine);
} // namespace
