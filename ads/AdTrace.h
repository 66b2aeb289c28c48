#pragma once

#include <functional>
#include <string_view>

/// Every advertising step ("load", "ready", "opened", "closed", ...) of a kind ("interstitial", "rewarded",
/// "banner"), handed to whoever writes the run trace. Nothing happens until a writer is set.
class AdTrace
{
public:
    using Writer = std::function<void(std::string_view kind, std::string_view step)>;

    static void SetWriter(Writer writer);
    static void Step(std::string_view kind, std::string_view step);
};
