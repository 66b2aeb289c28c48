// What one analytics event costs the frame that sends it: the debug print and a whole line appended to
// each sink's log (the SDK's typed parameters included), as the advertising code sends them.
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/storage/DataFolder.h"
#include "foundation/PlatformLog.h"
#include "services/AnalyticService.h"
#include "services/FirebaseManager.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace
{
struct BenchServices
{
    BenchServices() : engine(backend)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "spindle-bench-XXXXXX").string();
        path = mkdtemp(pattern.data()) ? pattern : std::string();
        engine::DataFolder::Set(path);
        PlatformLog::SetFilePath(path + "/bench.log");
        PlatformLog::SetEchoToStandardError(false);
        // A benchmark of an engine that did not start would measure nothing.
        if (auto started = engine.Start(); !started) throw std::runtime_error(started.ErrorText());
        FirebaseManager::Instance()->isFirebaseAnalyticInitSuccess = true;
        AnalyticService::Instance()->SetIsInitAppFlyerSuccess(true);
    }
    ~BenchServices()
    {
        PlatformLog::SetEchoToStandardError(true);
        PlatformLog::SetFilePath({});
        engine::DataFolder::Reset();
        std::filesystem::remove_all(path);
    }
    std::string path;
    engine::HeadlessBackend backend;
    engine::Engine engine;
};

void BM_LogEvent(benchmark::State& state)
{
    BenchServices services;
    AnalyticService* analytics = AnalyticService::Instance();
    analytics->isShowDebugLog = state.range(1) != 0;
    const auto module = static_cast<ANALYTIC_MODULE>(state.range(0));
    for (auto _ : state)
        analytics->LogEvent("videoads_show", AnalyticParams{{"reward", "Continue"}, {"ClickType", "RewardAds"}},
                            module);
}
// All three sinks and the advertising module (E and F), with and without the debug print.
BENCHMARK(BM_LogEvent)
    ->Args({static_cast<int>(ANALYTIC_MODULE::ALL), 1})
    ->Args({static_cast<int>(ANALYTIC_MODULE::ALL_EXCLUDE_APPSFLYER), 1})
    ->Args({static_cast<int>(ANALYTIC_MODULE::ALL_EXCLUDE_APPSFLYER), 0})
    ->Unit(benchmark::kMicrosecond);
} // namespace
