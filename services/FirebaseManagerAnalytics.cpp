/*
 * Sends analytics events through three overloads that end in the SDK's own LogEvent. The map
 * overload cleans the names, converts the values and hands over to one of the other two. Those
 * pass names on as given and turn a std::exception into an error line, so it does not reach the
 * game code that sent the event.
 */
#include "foundation/PlatformLog.h"
#include "services/FirebaseManager.h"

#include <exception>

bool FirebaseManager::IsFirebaseAnalyticInitSuccess()
{
    // The validity test comes first, so Instance() is not called while there is no manager.
    return IsInstanceValid() && Instance()->isFirebaseAnalyticInitSuccess;
}

std::string FirebaseManager::ValidateFirebaseName(std::string text)
{
    // "level-up now" becomes "level_up_now"; other characters and the length stay as they are.
    for (char& c : text)
        if (c == ' ' || c == '-') c = '_';
    return text;
}

void FirebaseManager::LogEvent(const std::string& eventName)
{
    try
    {
        sdk::FirebaseAnalytics::LogEvent(eventName);
    }
    catch (const std::exception& e)
    {
        PlatformLog::Error(std::string("Firebase LogEvent Exception:") + e.what());
    }
}

void FirebaseManager::LogEvent(const std::string& eventName, const std::vector<sdk::Parameter>& parameters)
{
    try
    {
        sdk::FirebaseAnalytics::LogEvent(eventName, parameters);
    }
    catch (const std::exception& e)
    {
        PlatformLog::Error(std::string("Firebase LogEvent Exception:") + e.what());
    }
}

void FirebaseManager::LogEvent(const std::string& eventName, const AnalyticParams& map)
{
    const std::string name = ValidateFirebaseName(eventName);
    if (map.empty())
    {
        LogEvent(name);
        return;
    }
    std::vector<sdk::Parameter> parameters;
    parameters.reserve(map.size());
    for (const auto& [key, value] : map)
    {
        const std::string parameterName = ValidateFirebaseName(key);
        // The tests match the exact stored type. A float 0.1f is widened and sent as about
        // 0.100000001, while a 32-bit 5 reaches the last branch and goes out as text.
        if (const auto* wide = std::get_if<std::int64_t>(&value.Value()))
            parameters.emplace_back(parameterName, *wide);
        else if (const auto* single = std::get_if<float>(&value.Value()))
            parameters.emplace_back(parameterName, static_cast<double>(*single));
        else if (const auto* twice = std::get_if<double>(&value.Value()))
            parameters.emplace_back(parameterName, *twice);
        else
            parameters.emplace_back(parameterName, value.Text());
    }
    LogEvent(name, parameters);
}
