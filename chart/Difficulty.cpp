/*
 * Converts difficulties to names and back through one table indexed by enum value.
 */
#include "chart/Difficulty.h"

#include <array>

namespace Nuvari::Data
{

namespace
{

constexpr std::array<std::string_view, 5> NAMES{"SuperEasy", "Easy", "Normal", "Advanced", "SuperHard"};

} // namespace

std::string_view ToString(Difficulty difficulty)
{
    // A negative value wraps to a huge index, so the bound check catches it too.
    const auto index = static_cast<size_t>(difficulty);
    return index < NAMES.size() ? NAMES[index] : "NUM_TYPE";
}

std::optional<Difficulty> DifficultyFromName(std::string_view name)
{
    for (size_t i = 0; i < NAMES.size(); ++i)
    {
        if (NAMES[i] == name) return static_cast<Difficulty>(i);
    }
    return std::nullopt;
}

} // namespace Nuvari::Data
