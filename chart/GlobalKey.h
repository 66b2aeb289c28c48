#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Nuvari::Content
{

/// The built-in chart secrets: the defaults of ChartKeySettings. Never log them.
class GlobalKey
{
public:
    /// The chart pass phrase.
    static std::string GetMidiKey();
    /// The salt of the chart key derivation.
    static std::vector<uint8_t> GetMidiSalt();
};

} // namespace Nuvari::Content
