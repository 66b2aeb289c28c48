/*
 * Passes one event to up to three SDKs, giving each the parameter form it takes: typed values for
 * the engine service, AnalyticParams for FirebaseManager and text pairs for attribution. LogEvent
 * drives it all and takes the sinks from SinksOf. The last two sinks each wait for a flag raised
 * by their own start-up, so an event logged before that can reach only the engine service.
 */
#include "services/AnalyticService.h"

#include "foundation/PlatformLog.h"
#include "services/FirebaseManager.h"
#include "services/sdk/AppsFlyer.h"
#include "services/sdk/EngineAnalytics.h"

#include <exception>

namespace
{
/// The engine service takes the values in their own kinds.
sdk::LineParams AsLineParams(const AnalyticParams& params)
{
    sdk::LineParams line;
    line.reserve(params.size());
    for (const auto& param : params)
    {
        // A named reference, not a structured binding: clang's analysers cannot see bindings in lambdas.
        const auto& key = param.first;
        const auto& value = param.second;
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // Bool is picked out here because the last branch would turn it into 1 or 0. Float
                // widens to double, and both integer kinds end as 64-bit, so an int 5 is sent as a
                // 64-bit 5.
                if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, bool>)
                    line.emplace_back(key, v);
                else if constexpr (std::is_floating_point_v<T>)
                    line.emplace_back(key, static_cast<double>(v));
                else
                    line.emplace_back(key, static_cast<std::int64_t>(v));
            },
            value.Value());
    }
    return line;
}
} // namespace

void AnalyticService::Awake()
{
    // The attribution switch lives here; a copy made anew after a scene load would drop its events.
    engine::DontDestroyOnLoad(gameObject());
}

void AnalyticService::LogEvent(const std::string& customEventName, const std::optional<AnalyticParams>& eventData,
                               ANALYTIC_MODULE type)
{
    // This switch silences the printed log as well as the sinks.
    if (!isEnableAnalytics) return;
    if (isShowDebugLog) PrintEvent(customEventName, eventData);
    const AnalyticSinks sinks = SinksOf(type);
    if (sinks.engine)
    {
        // Caught here so that an exception from the engine service does not keep the event from
        // the sinks below.
        try
        {
            sdk::EngineAnalytics::CustomEvent(customEventName,
                                              eventData ? AsLineParams(*eventData) : sdk::LineParams{});
        }
        catch (const std::exception& e)
        {
            PlatformLog::Error(std::string("Analytics CustomEvent Exception:") + e.what());
        }
    }
    if (sinks.firebase && FirebaseManager::IsFirebaseAnalyticInitSuccess())
    {
        FirebaseManager* firebase = FirebaseManager::Instance();
        // Only this sink gets the changed name: "level-up now" becomes "level_up_now" here and
        // stays as it is for the other two.
        const std::string name = FirebaseManager::ValidateFirebaseName(customEventName);
        if (eventData)
            firebase->LogEvent(name, *eventData);
        else
            firebase->LogEvent(name);
    }
    if (sinks.appsflyer && isInitAppFlyerSuccess) SendToAttribution(customEventName, eventData);
}

void AnalyticService::PrintEvent(const std::string& name, const std::optional<AnalyticParams>& data) const
{
    PlatformLog::Info("==========EVENT NAME: " + name + "=========");
    if (!data) return;
    const std::string stars(STAR_LINE_LENGTH, '*');
    PlatformLog::Info(stars);
    for (const auto& [key, value] : *data) PlatformLog::Info("PARA NAME: " + key + " - PARA VALUE: " + value.Text());
    PlatformLog::Info(stars);
}

void AnalyticService::SendToAttribution(const std::string& name, const std::optional<AnalyticParams>& data)
{
    try
    {
        if (data)
        {
            // The list is a member that outlives the call, so the last event's pairs must go first
            // or they would be sent again. An event without data leaves it untouched.
            paraConvert.clear();
            for (const auto& [key, value] : *data) paraConvert.emplace_back(key, value.Text());
            sdk::AppsFlyer::TrackRichEvent(name, paraConvert);
        }
        else
        {
            sdk::AppsFlyer::TrackRichEvent(name, {{"test", "test"}});
        }
    }
    catch (const std::exception& e)
    {
        PlatformLog::Error(std::string("AF TrackRichEvent messageError: ") + e.what());
    }
}
