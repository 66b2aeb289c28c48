#include "services/ServicesProcessState.h"

#include "services/sdk/AnalyticsCollector.h"
#include "services/sdk/SdkWorker.h"

#include <chrono>

namespace services
{
engine::ProcessState& ModuleState()
{
    static engine::ProcessState state;
    return state;
}

void ResetProcessState()
{
    constexpr std::chrono::seconds WAIT(10);
    sdk::AnalyticsCollector::Stop();
    sdk::SdkWorker::WaitIdle(WAIT);
    ModuleState().Reset();
    // What the reset cancelled may still answer on the worker.
    sdk::SdkWorker::WaitIdle(WAIT);
}
} // namespace services
