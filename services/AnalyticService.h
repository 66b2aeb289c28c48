#pragma once

#include "foundation/SingletonMono.h"
#include "services/AnalyticModule.h"
#include "services/AnalyticValue.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

/// The one dispatcher of analytics events: prints each to the platform log and hands it to the sinks its
/// module selects, in the order engine service, analytics SDK, attribution SDK. A sink that is not ready
/// yet is skipped; nothing is kept for later. Kept across scene loads from its first use. Main thread.
class AnalyticService : public Nuvari::Utils::SingletonMono<AnalyticService>
{
public:
    static constexpr int STAR_LINE_LENGTH = 72;

    bool isShowDebugLog = true;
    bool isEnableAnalytics = true;
    /// Set by AppsFlyerService::Init; until then the attribution sink is skipped.
    bool isInitAppFlyerSuccess = false;
    /// The text form of the last attribution event's parameters.
    std::vector<std::pair<std::string, std::string>> paraConvert;

    void LogEvent(const std::string& customEventName, const std::optional<AnalyticParams>& eventData = std::nullopt,
                  ANALYTIC_MODULE type = ANALYTIC_MODULE::ALL);

    bool IsInitAppFlyerSuccess() const { return isInitAppFlyerSuccess; }
    void SetIsInitAppFlyerSuccess(bool success) { isInitAppFlyerSuccess = success; }

protected:
    void Awake() override;

private:
    void PrintEvent(const std::string& name, const std::optional<AnalyticParams>& data) const;
    void SendToAttribution(const std::string& name, const std::optional<AnalyticParams>& data);
};
