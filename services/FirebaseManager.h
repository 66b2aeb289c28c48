#pragma once

#include "foundation/SingletonMono.h"
#include "services/AnalyticValue.h"
#include "services/ServiceEvent.h"
#include "services/sdk/FirebaseAnalytics.h"
#include "services/sdk/FirebaseApp.h"
#include "services/sdk/RemoteConfig.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace sdk
{
struct FirebaseMessage;
}

/// The game's side of the analytics, push-messaging and remote-configuration SDK: starts it after its
/// dependency check (answered on the SDK's worker thread), fetches the remote values, logs push
/// messages, and sends analytics events. Kept across scene loads.
class FirebaseManager : public Nuvari::Utils::SingletonMono<FirebaseManager>
{
public:
    /// Scene values.
    bool enableFirebaseCloudMessage = true;
    bool enableFirebaseRemoteConfig = true;
    bool enableFirebaseAnalytic = true;
    /// Fetched values younger than this many hours are used without fetching again.
    float remoteConfigFetchTimeExpire = 12.0f;

    /// Turned on once the SDK's dependency check succeeded and analytics collection was switched on;
    /// set on the SDK's worker thread.
    std::atomic<bool> isFirebaseAnalyticInitSuccess{false};
    std::atomic<sdk::DependencyStatus> dependencyStatus{sdk::DependencyStatus::UnavailableOther};
    std::string topic = "TestTopic";

    /// The dependency check ended well and the SDK started (true); on the main thread.
    static inline ServiceEvent<bool> onCheckFirebaseDependencyFinish;
    /// A fetch ended: true when an answer came, false when it failed; on the main thread.
    static inline ServiceEvent<bool> onRemoteConfigFetchComplete;

    /// Starts the SDK's dependency check.
    void Init();

    std::int32_t GetIntValueRemoteConfig(const std::string& name) const;
    float GetFloatValueRemoteConfig(const std::string& name) const;
    std::string GetStringValueRemoteConfig(const std::string& name) const;
    bool GetBoolValueRemoteConfig(const std::string& name) const;
    /// Fetches the remote values, taking cached ones younger than remoteConfigFetchTimeExpire hours.
    void FetchRemoteDataData(bool isTest);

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
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// On the SDK's worker thread.
    void InitializeFirebase(sdk::DependencyStatus status);
    static void OnFetchCompleted(sdk::FetchOutcome outcome);
    static void OnFetchAnswered(bool isError);
    static void OnMessageReceived(const sdk::FirebaseMessage& message);
    static void OnTokenReceived(const std::string& token);
};
