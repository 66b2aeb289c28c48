/*
 * Checks names against the SDK's rule and passes accepted events and user properties to
 * AnalyticsLog. The check comes before the collection switch, so an invalid name throws even while
 * collection is off.
 */
#include "services/sdk/FirebaseAnalytics.h"

#include <cctype>
#include <stdexcept>

namespace sdk
{
namespace
{
void CheckName(const char* what, const std::string& name)
{
    if (!FirebaseAnalytics::IsValidName(name))
        throw std::invalid_argument(std::string(what) + " \"" + name +
                                    "\" is not valid: a letter, then letters, digits or '_', at most 40");
}
} // namespace

bool FirebaseAnalytics::IsValidName(const std::string& name)
{
    if (name.empty() || name.size() > MAX_NAME_LENGTH) return false;
    // The cast is needed because std::isalpha is undefined for negative values, which a plain char
    // can hold for non-ASCII bytes.
    if (!std::isalpha(static_cast<unsigned char>(name[0]))) return false;
    for (const char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

void FirebaseAnalytics::LogEvent(const std::string& name)
{
    LogEvent(name, {});
}

void FirebaseAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters)
{
    CheckName("Event name", name);
    LineParams params;
    params.reserve(parameters.size());
    for (const Parameter& parameter : parameters)
    {
        // Parameter names are checked before the write at the end, so one invalid name drops the
        // whole event.
        CheckName("Parameter name", parameter.name);
        params.emplace_back(parameter.name, parameter.value);
    }
    if (s_collectionEnabled) AnalyticsLog::WriteEvent(Sink::Sdk, name, params);
}

void FirebaseAnalytics::SetUserProperty(const std::string& name, const std::string& value)
{
    CheckName("User property", name);
    if (s_collectionEnabled) AnalyticsLog::WriteProperty(name, value);
}

} // namespace sdk
