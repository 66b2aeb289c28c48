#pragma once

#include "options/GameOptions.h"

#include <string>
#include <vector>

/// The options as one JSON object. Reading keeps every field it can and names each one it could not.
class OptionsJson
{
public:
    struct ReadResult
    {
        GameOptions options;
        /// One line per unreadable, mistyped or out-of-range value; empty when all was read.
        std::vector<std::string> problems;
    };
    static std::string Write(const GameOptions& options);
    static ReadResult Read(const std::string& text);
};
