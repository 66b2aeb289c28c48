#pragma once

#include "engine/core/Result.h"
#include "songs/SongData.h"

#include <string>
#include <string_view>
#include <vector>

/// Reading catalogue records from their JSON form (the authored `catalogue.json`).
class SongDataJson
{
public:
    /// The records of a JSON array, in order; an error saying why when the text is not such an array or a
    /// record's field has the wrong type. Missing fields keep their defaults.
    static engine::Result<std::vector<SongData>> ParseList(std::string_view jsonText);
    /// ParseList of a file's text; its errors start with the path.
    static engine::Result<std::vector<SongData>> LoadListFile(const std::string& path);
};
