#pragma once

#include <functional>
#include <string_view>

namespace Nuvari
{

/// Where the chart library's warnings go. The library has no logger of its own; by default warnings
/// go to standard error, and the game points them at its log.
class ChartLog
{
public:
    using Sink = std::function<void(std::string_view)>;

    static void SetWarningSink(Sink sink);
    static void Warning(std::string_view text);
};

} // namespace Nuvari
