// The play scene's frame cost without a window: the whole "GamePlay" scene with 40 enemies and the
// road's props, one frame per iteration (logic, tweens, routines, particles), and separately the CPU
// side of drawing it (culling, shading and sorting into a draw list).
#include "bench/game_scene/BenchPlayScene.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/WorldRenderQueue.h"
#include "foundation/PlatformLog.h"
#include "options/QualityLevels.h"

#include <benchmark/benchmark.h>
#include <stdexcept>

namespace
{
class Scene
{
public:
    explicit Scene(MapData::TypeRoad season)
        : backend({.fixedStep = 1.0 / 60.0, .width = 540, .height = 960}), engine(backend)
    {
        PlatformLog::SetSink([](engine::LogLevel, std::string_view) {});
        // A benchmark of an engine that did not start would measure nothing.
        if (auto started = engine.Start(); !started) throw std::runtime_error(started.ErrorText());
        engine::SceneManager::RegisterScene("Bench", [season](engine::Scene&) { BenchPlayScene::Build(season); });
        engine::SceneManager::LoadScene("Bench");
        // Fifteen seconds: the props have come all the way down the road and are recycled.
        for (int i = 0; i < 900; ++i)
        {
            BenchPlayScene::KeepEnemies();
            engine.RunFrame();
        }
    }
    ~Scene() { PlatformLog::SetSink({}); }

    engine::HeadlessBackend backend;
    engine::Engine engine;
};

void BM_PlaySceneFrame(benchmark::State& state)
{
    Scene scene(static_cast<MapData::TypeRoad>(state.range(0)));
    for (auto _ : state)
    {
        BenchPlayScene::KeepEnemies();
        scene.engine.RunFrame();
    }
}
BENCHMARK(BM_PlaySceneFrame)->Arg(3)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_PlaySceneDrawList(benchmark::State& state)
{
    Scene scene(static_cast<MapData::TypeRoad>(state.range(0)));
    engine::WorldRenderQueue queue;
    engine::DrawList list;
    std::size_t triangles = 0;
    for (auto _ : state)
    {
        list.Clear();
        engine::Camera* camera = engine::Camera::main();
        queue.Begin(camera->Projection(), engine::RenderSettings::lighting());
        if (camera->drawSky) queue.AddSky(camera->skyTop, camera->skyHorizon);
        for (engine::IWorldRenderer* renderer : engine::RenderRegistry::worldRenderers()) renderer->Submit(queue);
        queue.Flush(list);
        triangles = list.triangleCount();
        benchmark::DoNotOptimize(triangles);
    }
    state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BM_PlaySceneDrawList)->Arg(3)->Arg(1)->Unit(benchmark::kMicrosecond);

/// The whole frame's draw list as the window builds it, at each quality level (0 low, 1 medium, 2 high):
/// what a level leaves out before the backend draws (the pixels it saves are the window probe's to show).
void BM_PlaySceneFrameAtQuality(benchmark::State& state)
{
    Scene scene(static_cast<MapData::TypeRoad>(state.range(0)));
    const QualityLevel& level = QualityLevels::All()[static_cast<std::size_t>(state.range(1))];
    QualityLevels::Apply(level.name);
    engine::SceneRenderer renderer;
    engine::DrawList list;
    for (auto _ : state)
    {
        renderer.BuildFrame(list, 540, 960);
        benchmark::DoNotOptimize(list.triangleCount());
    }
    state.counters["triangles"] = static_cast<double>(list.triangleCount());
    state.SetLabel(std::string(level.name));
    QualityLevels::Apply(QualityLevels::DEFAULT);
}
BENCHMARK(BM_PlaySceneFrameAtQuality)->ArgsProduct({{3, 1}, {0, 1, 2}})->Unit(benchmark::kMicrosecond);
} // namespace
