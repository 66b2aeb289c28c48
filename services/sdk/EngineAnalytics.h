#pragma once

#include "services/sdk/AnalyticsLog.h"

#include <string>

namespace sdk
{

/// The engine's own analytics service, kept locally: custom events as they were sent, values in their
/// own JSON kinds, in analytics/engine.jsonl.
class EngineAnalytics
{
public:
    static void CustomEvent(const std::string& name, const LineParams& params)
    {
        AnalyticsLog::WriteEvent(Sink::Engine, name, params);
    }
};

} // namespace sdk
