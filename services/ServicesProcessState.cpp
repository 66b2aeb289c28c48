#include "services/ServicesProcessState.h"

#include "services/FirebaseManager.h"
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
    // The start-up's notifications are fields of their class; a listener a test's engine left goes too.
    FirebaseManager::onCheckFirebaseDependencyFinish = {};
    FirebaseManager::onRemoteConfigFetchComplete = {};
    // What the reset cancelled may still answer on the worker.
    sdk::SdkWorker::WaitIdle(WAIT);
}
} // namespace services
