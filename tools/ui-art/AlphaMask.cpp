/*
 * Softens a buffer of coverage values in place by averaging along rows and then columns, three
 * times over, with a running sum that keeps the cost per pixel the same for every radius.
 */
#include "tools/ui-art/AlphaMask.h"

#include <cmath>

namespace uiart
{

AlphaMask::AlphaMask(int width, int height)
    : m_width(width), m_height(height), m_values(static_cast<std::size_t>(width) * height, 0.0f)
{
}

void AlphaMask::Blur(float radius)
{
    // A radius of 8 gives a half-width of 4, so a window of 9 pixels; a radius below 1 rounds to 0
    // and leaves the mask untouched.
    const int box = static_cast<int>(std::lround(radius / 2.0f));
    if (box <= 0) return;
    for (int pass = 0; pass < 3; ++pass)
    {
        BoxPass(box, true);
        BoxPass(box, false);
    }
}

void AlphaMask::BoxPass(int radius, bool horizontal)
{
    const int lines = horizontal ? m_height : m_width;
    const int length = horizontal ? m_width : m_height;
    const float scale = 1.0f / static_cast<float>(2 * radius + 1);
    std::vector<float> line(length);
    for (int l = 0; l < lines; ++l)
    {
        auto value = [&](int i) -> float& { return horizontal ? At(i, l) : At(l, i); };
        // Copied first, because the results overwrite values that the window still has to
        // subtract.
        for (int i = 0; i < length; ++i) line[i] = value(i);
        // A running sum over the window [i - radius, i + radius].
        float sum = 0.0f;
        for (int i = 0; i < radius && i < length; ++i) sum += line[i];
        for (int i = 0; i < length; ++i)
        {
            if (i + radius < length) sum += line[i + radius];
            if (i - radius - 1 >= 0) sum -= line[i - radius - 1];
            // The full window width divides even at the ends, which makes the outside count as
            // empty: with radius 1, a row of ones ends in 2/3.
            value(i) = sum * scale;
        }
    }
}

} // namespace uiart
