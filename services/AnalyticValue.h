#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

/// One parameter value of an analytics event. The kind matters: the analytics SDK sends 64-bit integers
/// and floating point as numbers and everything else (32-bit integers included) as text.
class AnalyticValue
{
public:
    using Variant = std::variant<std::int32_t, std::int64_t, float, double, bool, std::string>;

    AnalyticValue(int value) : m_value(static_cast<std::int32_t>(value)) {}
    AnalyticValue(long value) : m_value(static_cast<std::int64_t>(value)) {}
    AnalyticValue(long long value) : m_value(static_cast<std::int64_t>(value)) {}
    AnalyticValue(float value) : m_value(value) {}
    AnalyticValue(double value) : m_value(value) {}
    AnalyticValue(bool value) : m_value(value) {}
    AnalyticValue(const char* value) : m_value(std::string(value)) {}
    AnalyticValue(std::string value) : m_value(std::move(value)) {}

    const Variant& Value() const { return m_value; }
    /// The value as text: "5", "2.5", "True", or the text itself.
    std::string Text() const;

private:
    Variant m_value;
};

/// An event's parameters, in the order they were given.
using AnalyticParams = std::vector<std::pair<std::string, AnalyticValue>>;

/// The shortest text that reads back as the same number ("0.1", "2.5", "3").
std::string NumberText(double value);
std::string NumberText(float value);
