/*
 * Turns plain colours and gradients into one kind of object, a function from pixel position to
 * colour. Each gradient builder reduces the position to a number from 0 to 1 and hands it to
 * Sample, which blends the two stops around it. Stop lists must not be empty and must be sorted by
 * `at`.
 */
#include "tools/ui-art/Paint.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace uiart
{

Paint::Paint(Color color) : m_at([color](Vector2) { return color; }) {}

Paint::Paint(std::function<Color(Vector2)> at) : m_at(std::move(at)) {}

Paint Paint::Custom(std::function<Color(Vector2)> at)
{
    return Paint(std::move(at));
}

Color Paint::Sample(const std::vector<Stop>& stops, float t)
{
    if (t <= stops.front().at) return stops.front().color;
    for (std::size_t i = 1; i < stops.size(); ++i)
    {
        if (t <= stops[i].at)
        {
            // With stops at 0, 0.5 and 1, a `t` of 0.75 lands in the second pair, where `local` is
            // 0.5.
            const float span = stops[i].at - stops[i - 1].at;
            const float local = span > 0.0f ? (t - stops[i - 1].at) / span : 1.0f;
            return Color::LerpUnclamped(stops[i - 1].color, stops[i].color, local);
        }
    }
    return stops.back().color;
}

Paint Paint::Vertical(float y0, Color top, float y1, Color bottom)
{
    return Vertical(y0, y1, {{0.0f, top}, {1.0f, bottom}});
}

Paint Paint::Vertical(float y0, float y1, std::vector<Stop> stops)
{
    return Paint([y0, y1, stops = std::move(stops)](Vector2 p) {
        return Sample(stops, std::clamp((p.y - y0) / (y1 - y0), 0.0f, 1.0f));
    });
}

Paint Paint::Radial(Vector2 centre, float radius, std::vector<Stop> stops)
{
    return Paint([centre, radius, stops = std::move(stops)](Vector2 p) {
        return Sample(stops, std::min((p - centre).magnitude() / radius, 1.0f));
    });
}

Paint Paint::Angular(Vector2 centre, float start, std::vector<Stop> stops)
{
    constexpr float TWO_PI = 2.0f * std::numbers::pi_v<float>;
    return Paint([centre, start, stops = std::move(stops)](Vector2 p) {
        float angle = std::atan2(p.y - centre.y, p.x - centre.x) - start;
        // The difference of angles can be negative, so it is wrapped into one turn: -90 degrees
        // has floor -1 and becomes 270, which samples at 0.75.
        angle -= TWO_PI * std::floor(angle / TWO_PI);
        return Sample(stops, angle / TWO_PI);
    });
}

} // namespace uiart
