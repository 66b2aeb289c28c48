#pragma once

#include <algorithm>
#include <cmath>

namespace uiart
{

/// An axis-aligned box in pixels; shapes use it to skip pixels they cannot touch.
struct Bounds
{
    float minX = 0.0f;
    float minY = 0.0f;
    float maxX = 0.0f;
    float maxY = 0.0f;

    constexpr bool IsEmpty() const { return maxX <= minX || maxY <= minY; }
    constexpr Bounds Expanded(float by) const { return {minX - by, minY - by, maxX + by, maxY + by}; }
    constexpr Bounds Moved(float dx, float dy) const { return {minX + dx, minY + dy, maxX + dx, maxY + dy}; }
    constexpr Bounds United(const Bounds& o) const
    {
        return {std::min(minX, o.minX), std::min(minY, o.minY), std::max(maxX, o.maxX), std::max(maxY, o.maxY)};
    }
    /// How far p lies outside the box; 0 inside it.
    float DistanceTo(float px, float py) const
    {
        const float dx = std::max({minX - px, 0.0f, px - maxX});
        const float dy = std::max({minY - py, 0.0f, py - maxY});
        return std::sqrt(dx * dx + dy * dy);
    }
    constexpr Bounds Intersected(const Bounds& o) const
    {
        return {std::max(minX, o.minX), std::max(minY, o.minY), std::min(maxX, o.maxX), std::min(maxY, o.maxY)};
    }
};

} // namespace uiart
