/*
 * Turns analytics values into text that does not depend on the locale, choosing the form by the
 * kind the variant holds.
 */
#include "services/AnalyticValue.h"

#include <charconv>
#include <cmath>

namespace
{
template <class Number> std::string ShortestText(Number value)
{
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The shortest form of a double takes at most 24 characters, so 64 always suffice. to_chars
    // writes no terminating zero, hence the string is built from the end pointer.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
} // namespace

std::string NumberText(double value)
{
    return ShortestText(value);
}

// Kept apart from double because widening adds digits: 0.1f gives "0.1" here but
// "0.10000000149011612" as a double.
std::string NumberText(float value)
{
    return ShortestText(value);
}

std::string AnalyticValue::Text() const
{
    return std::visit(
        [](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::string>)
                return value;
            else if constexpr (std::is_same_v<T, bool>)
                return value ? "True" : "False";
            else if constexpr (std::is_floating_point_v<T>)
                return NumberText(value);
            else
                return std::to_string(value);
        },
        m_value);
}
