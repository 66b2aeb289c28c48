#pragma once

#include <string>
#include <utility>
#include <vector>

namespace sdk
{

/// The attribution SDK, kept locally: rich events with text values in analytics/attribution.jsonl. The
/// developer key is held in memory only; no line, log or trace carries it. Any thread.
class AppsFlyer
{
public:
    using Values = std::vector<std::pair<std::string, std::string>>;

    static void SetAppId(const std::string& appId);
    static void InitSdk(const std::string& devKey);
    static void StartSdk();
    /// Conversion data is answered to the object of that name; there are no campaigns locally, so the
    /// name is only kept.
    static void GetConversionData(const std::string& objectName);
    /// Writes the launch as the event "af_app_launch".
    static void TrackAppLaunch();
    /// Throws std::invalid_argument for an empty event name.
    static void TrackRichEvent(const std::string& eventName, const Values& values);

    static bool IsStarted();
    /// Forgets key, identifier and start (tests).
    static void Reset();
};

} // namespace sdk
