#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Nuvari::Data
{

/// A difficulty is a band of MIDI keys of the chart. NUM_TYPE counts the others.
enum class Difficulty : int32_t
{
    SuperEasy = 0,
    Easy = 1,
    Normal = 2,
    Advanced = 3,
    SuperHard = 4,
    NUM_TYPE = 5
};

std::string_view ToString(Difficulty difficulty);
/// The difficulty named exactly `name` ("SuperEasy" ... "SuperHard"), if any.
std::optional<Difficulty> DifficultyFromName(std::string_view name);

} // namespace Nuvari::Data
