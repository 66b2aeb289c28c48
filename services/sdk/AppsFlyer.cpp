/*
 * Keeps the attribution SDK's settings in memory and passes its events on to AnalyticsLog as lines
 * of the attribution sink. The settings share one state under one lock. Tracking does not consult
 * them, so events are written before StartSdk too.
 */
#include "services/sdk/AppsFlyer.h"

#include "services/ServicesProcessState.h"
#include "services/sdk/AnalyticsLog.h"

#include <mutex>
#include <stdexcept>

namespace sdk
{
namespace
{
struct AttributionState
{
    std::mutex lock;
    std::string appId;
    std::string devKey;
    std::string conversionObject;
    bool started = false;
};

AttributionState& State()
{
    // The reference is looked up once; the state itself belongs to the module state, not to this
    // function.
    static AttributionState& state = services::ModuleState().Hold<AttributionState>();
    return state;
}
} // namespace

void AppsFlyer::SetAppId(const std::string& appId)
{
    std::lock_guard guard(State().lock);
    State().appId = appId;
}

void AppsFlyer::InitSdk(const std::string& devKey)
{
    std::lock_guard guard(State().lock);
    State().devKey = devKey;
}

void AppsFlyer::StartSdk()
{
    std::lock_guard guard(State().lock);
    State().started = true;
}

void AppsFlyer::GetConversionData(const std::string& objectName)
{
    std::lock_guard guard(State().lock);
    State().conversionObject = objectName;
}

void AppsFlyer::TrackAppLaunch()
{
    AnalyticsLog::WriteEvent(Sink::Attribution, "af_app_launch", {});
}

void AppsFlyer::TrackRichEvent(const std::string& eventName, const Values& values)
{
    // Checked before anything is built, so a refused event leaves no line behind.
    if (eventName.empty()) throw std::invalid_argument("the event has no name");
    LineParams params;
    params.reserve(values.size());
    // Each text becomes the string kind of LineValue, so "5" is written quoted, not as a number.
    // When a key comes twice, the later value wins in the written object.
    for (const auto& [key, value] : values) params.emplace_back(key, value);
    AnalyticsLog::WriteEvent(Sink::Attribution, eventName, params);
}

bool AppsFlyer::IsStarted()
{
    std::lock_guard guard(State().lock);
    return State().started;
}

void AppsFlyer::Reset()
{
    AttributionState& state = State();
    std::lock_guard guard(state.lock);
    state.appId.clear();
    state.devKey.clear();
    state.conversionObject.clear();
    state.started = false;
}

} // namespace sdk
