#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <functional>
#include <vector>

namespace uiart
{

using engine::Color;
using engine::Vector2;

/// The colour a fill lays at each pixel: a plain colour or a gradient.
class Paint
{
public:
    struct Stop
    {
        float at = 0.0f;
        Color color;
    };

    /// A plain colour; a Color converts to one.
    Paint(Color color);

    /// From `top` at y0 to `bottom` at y1, held beyond both ends.
    static Paint Vertical(float y0, Color top, float y1, Color bottom);
    /// Several stops between y0 (at 0) and y1 (at 1), in increasing order.
    static Paint Vertical(float y0, float y1, std::vector<Stop> stops);
    /// Stops from the centre (0) out to `radius` (1), held beyond it.
    static Paint Radial(Vector2 centre, float radius, std::vector<Stop> stops);
    /// Around the centre, clockwise from angle `start` over one full turn.
    static Paint Angular(Vector2 centre, float start, std::vector<Stop> stops);

    /// Any colour field, for effects that none of the above describes.
    static Paint Custom(std::function<Color(Vector2)> at);

    Color At(Vector2 p) const { return m_at(p); }

private:
    explicit Paint(std::function<Color(Vector2)> at);

    static Color Sample(const std::vector<Stop>& stops, float t);

    std::function<Color(Vector2)> m_at;
};

} // namespace uiart
