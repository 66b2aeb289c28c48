#pragma once

#include <chrono>
#include <ctime>
#include <string>

namespace engine
{
/// The UTC time now as "20261225T091500Z", for the names of copies kept aside.
inline std::string UtcStamp()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}
} // namespace engine
