#pragma once

#include <cstdint>

/// One note of a run, as the game controller spawns it: the lane key it came from, its place in the
/// generated list and the time its enemy appears.
struct NodeData
{
    NodeData() = default;
    NodeData(int32_t index, int32_t order, float timeAppear) : m_index(index), m_order(order), m_timeAppear(timeAppear)
    {
    }

    /// The chart note's key modulo 12.
    int32_t m_index = 0;
    /// The note's position in the generated list.
    int32_t m_order = 0;
    /// Seconds from the start of the chart.
    float m_timeAppear = 0.0f;

    bool operator==(const NodeData&) const = default;
};
