#pragma once

#include "songs/UserData.h"

#include <string>
#include <string_view>
#include <vector>

/// The saved progress document as JSON text: keys in a fixed order, no whitespace, `UnlockType` as its
/// integer, each asset reference as {"instanceID":N} with a number that means nothing after the run.
class UserDataJson
{
public:
    /// What reading a stored document gave.
    struct ReadResult
    {
        /// What could be read; first-launch defaults (and no song records) for everything else.
        UserData data;
        /// False when the text is not a JSON object at all.
        bool parsed = false;
        /// One line per key that was missing, of the wrong type or unknown; empty for a whole document.
        std::vector<std::string> problems;
    };

    static std::string Write(const UserData& data);
    static ReadResult Read(std::string_view text);
};
