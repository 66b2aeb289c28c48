#pragma once

#include "services/sdk/AnalyticsLog.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace sdk
{

/// The analytics SDK's event parameter: an integer, a floating-point number or a text.
struct Parameter
{
    Parameter(std::string name, std::int64_t value) : name(std::move(name)), value(value) {}
    Parameter(std::string name, double value) : name(std::move(name)), value(value) {}
    Parameter(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}

    std::string name;
    LineValue value;
};

/// The analytics SDK, kept locally in analytics/sdk.jsonl. Event and parameter names follow the SDK's
/// rule (a letter, then letters, digits or '_', at most 40 in all); a name that breaks it throws
/// std::invalid_argument and nothing is written. Any thread.
class FirebaseAnalytics
{
public:
    static constexpr std::size_t MAX_NAME_LENGTH = 40;

    static void SetAnalyticsCollectionEnabled(bool enabled) { s_collectionEnabled = enabled; }
    static bool IsAnalyticsCollectionEnabled() { return s_collectionEnabled; }

    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);
    static void SetUserProperty(const std::string& name, const std::string& value);

    static bool IsValidName(const std::string& name);

private:
    static inline std::atomic<bool> s_collectionEnabled{true};
};

} // namespace sdk
