#pragma once

#include <string_view>

namespace Vosk
{

/// The helpers' own log; switched off, so every call does nothing.
class Debug
{
public:
    static void Log(std::string_view /*message*/, const void* /*context*/ = nullptr) {}
    static void LogWarning(std::string_view /*message*/, const void* /*context*/ = nullptr) {}
    static void LogError(std::string_view /*message*/, const void* /*context*/ = nullptr) {}
};

} // namespace Vosk
