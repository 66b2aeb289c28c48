#pragma once

#include "foundation/SingletonMono.h"
#include "services/AnalyticValue.h"
#include "services/sdk/FirebaseAnalytics.h"

#include <atomic>
#include <string>
#include <vector>

/// The game's side of the analytics, push-messaging and remote-configuration SDK.
class FirebaseManager : public Nuvari::Utils::SingletonMono<FirebaseManager>
{
public:
    /// Turned on once the SDK's dependency check succeeded and analytics collection was switched on;
    /// set on the SDK's worker thread.
    std::atomic<bool> isFirebaseAnalyticInitSuccess{false};

    /// Whether the live manager has analytics running; false while there is none.
    static bool IsFirebaseAnalyticInitSuccess();

    void LogEvent(const std::string& eventName);
    void LogEvent(const std::string& eventName, const std::vector<sdk::Parameter>& parameters);
    /// Sends map as SDK parameters: 64-bit integers as integers, single and double precision as floating
    /// point, anything else (32-bit integers too) as its text, in the map's order.
    void LogEvent(const std::string& eventName, const AnalyticParams& map);
    /// Every space and '-' becomes '_'.
    static std::string ValidateFirebaseName(std::string text);

protected:
    void Awake() override;
};
