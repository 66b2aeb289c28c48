/*
 * Starts the SDK and carries its answers from the worker thread to the game's main thread. Init
 * asks for the dependency check; InitializeFirebase runs on the worker with the answer, turns on
 * the enabled features and queues onCheckFirebaseDependencyFinish. A fetch takes the same route:
 * FetchRemoteDataData starts it, OnFetchCompleted hears of it on the worker, and OnFetchAnswered
 * raises onRemoteConfigFetchComplete on the main thread. The two fields written on the worker are
 * atomic, since other threads may read them.
 */
#include "services/FirebaseManager.h"

#include "engine/core/SceneManager.h"
#include "engine/time/TimeText.h"
#include "foundation/Development.h"
#include "foundation/DoOnMainThread.h"
#include "foundation/PlatformLog.h"
#include "services/GameInitialManager.h"
#include "services/sdk/AnalyticsLog.h"
#include "services/sdk/Messaging.h"
#include "services/sdk/SdkWorker.h"

#include <chrono>

using Nuvari::Utils::DoOnMainThread;

void FirebaseManager::Awake()
{
    engine::DontDestroyOnLoad(gameObject());
}

void FirebaseManager::OnEnable()
{
    sdk::Messaging::SetTokenRegistrationOnInitEnabled(true);
    // Both handlers are static, so this serves only as the key by which RemoveListeners finds them
    // again.
    sdk::Messaging::AddListeners(this, &FirebaseManager::OnMessageReceived, &FirebaseManager::OnTokenReceived);
}

void FirebaseManager::OnDisable()
{
    sdk::Messaging::RemoveListeners(this);
}

void FirebaseManager::OnDestroy()
{
    if (enableFirebaseCloudMessage) sdk::Messaging::RemoveListeners(this);
    // A fetch still on its way when the game ends is called off rather than left to its time-outs.
    sdk::RemoteConfig::CancelFetches();
    // The dependency answer works on this object; it must not outlive it.
    sdk::SdkWorker::WaitIdle(std::chrono::seconds(10));
}

void FirebaseManager::Init()
{
    // The lambda holds a bare this, which is why OnDestroy waits for the worker.
    sdk::FirebaseApp::CheckAndFixDependenciesAsync(
        [this](sdk::DependencyStatus status) { InitializeFirebase(status); });
}

void FirebaseManager::InitializeFirebase(sdk::DependencyStatus status)
{
    // Stored before the test, so a failed status can be read as well. On failure nothing is turned
    // on and no event is raised: listeners hear nothing rather than false.
    dependencyStatus = status;
    if (status != sdk::DependencyStatus::Available)
    {
        PlatformLog::Error(std::string("Could not resolve all Firebase dependencies: ") + sdk::ToString(status));
        return;
    }
    PlatformLog::Info("Nuvari InitializeFirebase");
    if (enableFirebaseAnalytic)
    {
        sdk::FirebaseAnalytics::SetAnalyticsCollectionEnabled(true);
        // Raised only after collection is on, because AnalyticService starts sending as soon as it
        // sees the flag.
        isFirebaseAnalyticInitSuccess = true;
    }
    if (enableFirebaseCloudMessage)
    {
        sdk::Messaging::Subscribe(topic);
        Development::Log("Firebase Messaging Initialized");
    }
    if (enableFirebaseRemoteConfig)
    {
        sdk::RemoteConfig::SetDeveloperMode(true);
        FetchRemoteDataData(false);
        Development::Log("RemoteConfig configured and ready!");
    }
    // The lambda captures nothing and the event is static, so the queued call does not depend on
    // this object.
    DoOnMainThread::QueueOnMainThread([] { onCheckFirebaseDependencyFinish.Invoke(true); });
}

void FirebaseManager::FetchRemoteDataData(bool /*isTest*/)
{
    Development::Log("RemoteConfig Fetching data...");
    // Hours to seconds: the default 12 becomes 43200.
    const std::chrono::duration<double> expiry(static_cast<double>(remoteConfigFetchTimeExpire) * 3600.0);
    sdk::RemoteConfig::FetchAsync(expiry, &FirebaseManager::OnFetchCompleted);
}

void FirebaseManager::OnFetchCompleted(sdk::FetchOutcome outcome)
{
    // On the SDK's worker thread: only the log; the rest goes to the main thread.
    if (outcome == sdk::FetchOutcome::Cancelled)
        Development::Log("RemoteConfig Fetch canceled.");
    else if (outcome == sdk::FetchOutcome::Faulted)
        Development::Log("RemoteConfig Fetch encountered an error.");
    // A cancelled fetch counts as an error too, so listeners get false for both.
    const bool isError = outcome != sdk::FetchOutcome::Succeeded;
    DoOnMainThread::QueueOnMainThread([isError] { OnFetchAnswered(isError); });
}

void FirebaseManager::OnFetchAnswered(bool isError)
{
    if (isError)
    {
        if (GameInitialManager::IsCanShowLog()) Development::Log("Firebase RemoteConfig Fetch Error");
        onRemoteConfigFetchComplete.Invoke(false);
        return;
    }
    Development::Log(
        "Firebase RemoteConfig Fetch completed successfully!, Developer to do with Firebase Remote Config Here");
    // The call succeeding means only that an answer came; the status in Info tells whether it
    // brought values.
    const sdk::ConfigInfo info = sdk::RemoteConfig::Info();
    switch (info.lastFetchStatus)
    {
    case sdk::LastFetchStatus::Success:
        // Activated before the event below, so that listeners already read the new values.
        sdk::RemoteConfig::ActivateFetched();
        Development::Log("RemoteConfig Remote data loaded and ready (last fetch time " +
                         engine::UtcText(engine::TimeForm::Iso, info.fetchTime) + ").");
        break;
    case sdk::LastFetchStatus::Failure:
        if (info.lastFetchFailureReason == sdk::FetchFailureReason::Throttled)
            Development::Log("RemoteConfig Fetch throttled until " +
                             engine::UtcText(engine::TimeForm::Iso, info.throttledEndTime));
        else
            Development::Log("RemoteConfig Fetch failed for unknown reason");
        break;
    case sdk::LastFetchStatus::Pending: Development::Log("RemoteConfig Latest Fetch call still pending."); break;
    }
    // Sent for a failed, throttled or pending status as well, so a listener must not take true as
    // proof of fresh values.
    onRemoteConfigFetchComplete.Invoke(true);
}

std::int32_t FirebaseManager::GetIntValueRemoteConfig(const std::string& name) const
{
    // Meant for values that fit 32 bits; a wider one keeps its low half, so 4294967301 would read
    // as 5.
    return static_cast<std::int32_t>(sdk::RemoteConfig::GetValue(name).LongValue());
}

float FirebaseManager::GetFloatValueRemoteConfig(const std::string& name) const
{
    // Single precision keeps about seven digits; GameInitialManager reads the double from
    // RemoteConfig directly.
    return static_cast<float>(sdk::RemoteConfig::GetValue(name).DoubleValue());
}

std::string FirebaseManager::GetStringValueRemoteConfig(const std::string& name) const
{
    return sdk::RemoteConfig::GetValue(name).StringValue();
}

bool FirebaseManager::GetBoolValueRemoteConfig(const std::string& name) const
{
    return sdk::RemoteConfig::GetValue(name).BooleanValue();
}

void FirebaseManager::OnMessageReceived(const sdk::FirebaseMessage& message)
{
    // The parts of a message are independent: one may carry data and no notification, so each is
    // tested by itself.
    if (message.notification)
    {
        PlatformLog::Info("title: " + message.notification->title);
        PlatformLog::Info("body: " + message.notification->body);
    }
    if (!message.from.empty()) PlatformLog::Info("from: " + message.from);
    if (!message.link.empty()) PlatformLog::Info("link: " + message.link);
    if (!message.data.empty())
    {
        PlatformLog::Info("data:");
        for (const auto& [key, value] : message.data) PlatformLog::Info("  " + key + ": " + value);
    }
}

void FirebaseManager::OnTokenReceived(const std::string& /*token*/)
{
    // The token identifies the device: it is not written.
    PlatformLog::Info("Firebase Received Registration Token: ");
}
