#pragma once

#include "songs/SongData.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Reading catalogue records from their JSON form (the authored `catalogue.json`).
class SongDataJson
{
public:
    /// The records of a JSON array, in order; nullopt with `error` set when the text is not such an array
    /// or a record's field has the wrong type. Missing fields keep their defaults.
    static std::optional<std::vector<SongData>> ParseList(std::string_view jsonText, std::string& error);
    /// ParseList of a file's text.
    static std::optional<std::vector<SongData>> LoadListFile(const std::string& path, std::string& error);
};
