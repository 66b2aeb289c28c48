/*
 * Builds raw byte sequences for the chart tests and turns a raised error into its list of
 * messages.
 */
#pragma once

#include "chart/ChartErrors.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace chart_test
{

// Takes ints so that characters and values up to 0xFF mix without casts; only the low eight bits
// are kept.
inline std::vector<uint8_t> Bytes(std::initializer_list<int> values)
{
    std::vector<uint8_t> bytes;
    for (int value : values) bytes.push_back(static_cast<uint8_t>(value));
    return bytes;
}

// `a` is a copy, so the caller's bytes stay unchanged.
inline std::vector<uint8_t> Concat(std::vector<uint8_t> a, const std::vector<uint8_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

/// The messages of the error `action` raises, outermost first; empty when it raises nothing.
inline std::vector<std::string> ErrorMessagesOf(const std::function<void()>& action)
{
    try
    {
        action();
    }
    catch (const std::exception& error)
    {
        return Nuvari::ErrorChain(error);
    }
    return {};
}

} // namespace chart_test
