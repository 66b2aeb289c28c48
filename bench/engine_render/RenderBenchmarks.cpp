// The CPU side of a frame: culling, shading, clipping and sorting the benchmark scene into a draw list.
#include "bench/engine_render/BenchScene.h"

#include <benchmark/benchmark.h>

static void BM_BuildFrame500Meshes200Particles(benchmark::State& state)
{
    BenchScene scene;
    engine::WorldRenderQueue queue;
    engine::DrawList list;
    for (auto _ : state)
    {
        list.Clear();
        scene.Build(queue, 1.0f / 60.0f, 540, 960);
        queue.Flush(list);
        benchmark::DoNotOptimize(list.vertices().data());
    }
    state.counters["triangles"] = static_cast<double>(list.triangleCount());
}
BENCHMARK(BM_BuildFrame500Meshes200Particles)->Unit(benchmark::kMillisecond);
