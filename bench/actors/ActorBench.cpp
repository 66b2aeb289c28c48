// What the actors cost a headless run: building the pool of every actor template when the play scene
// starts (meshes are shared, so only objects are made), and one frame with 40 enemies running, animated.
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/actors/SnowEnemyScript.h"
#include "game/models/ActorPrefabs.h"
#include "game/pool/PoolManager.h"

#include <benchmark/benchmark.h>
#include <stdexcept>

namespace
{

struct HeadlessEngine
{
    engine::HeadlessBackend backend;
    engine::Engine engine{backend};
    HeadlessEngine()
    {
        // A benchmark of an engine that did not start would measure nothing.
        if (auto started = engine.Start(); !started) throw std::runtime_error(started.ErrorText());
    }
};

void BM_FillActorPool(benchmark::State& state)
{
    HeadlessEngine headless;
    ActorPrefabs::PoolTypes(); // the meshes are built on the first template build, once per process
    for (auto _ : state)
    {
        engine::GameObject* holder = engine::GameObject::Create("Pool");
        auto* pool = holder->AddComponent<PoolManager>(ActorPrefabs::PoolTypes());
        benchmark::DoNotOptimize(pool->GetCount("EnemyWinter"));
        state.PauseTiming();
        engine::Destroy(holder);
        headless.engine.RunFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FillActorPool)->Unit(benchmark::kMillisecond);

void BM_FrameWithFortyRunningEnemies(benchmark::State& state)
{
    HeadlessEngine headless;
    const engine::Prefab enemy = ActorPrefabs::EnemyWinter();
    for (int i = 0; i < 40; ++i)
        engine::Instantiate(enemy, {i % 2 ? 3.5f : -3.5f, 0, 120.0f - 4.0f * static_cast<float>(i)},
                            engine::Quaternion::identity());
    headless.engine.RunFrame();
    for (auto _ : state) headless.engine.RunFrame();
}
BENCHMARK(BM_FrameWithFortyRunningEnemies)->Unit(benchmark::kMicrosecond);

} // namespace
