/*
 * Cuts a rectangle into a 3 x 3 grid by computing four cut positions per axis, once on the screen
 * and once in the texture, and pairing the cells of equal row and column. Scaling and shrinking
 * the borders move the screen cuts only, so a smaller corner still shows the same part of the
 * texture.
 */
#include "engine/render/NineSlice.h"

#include <algorithm>

namespace engine
{

namespace
{
/// Screen lengths of the two borders along one axis, shrunk to fit `length`.
void FitBorders(float length, float& first, float& second)
{
    const float total = first + second;
    if (total > length && total > 0.0f)
    {
        // Borders of 30 and 10 in a length of 20 get f = 0.5 and become 15 and 5; a negative
        // length counts as 0.
        const float f = std::max(length, 0.0f) / total;
        first *= f;
        second *= f;
    }
}
} // namespace

NineSlice::Pieces NineSlice::Build(const Rect& rect, const Vector2& textureSize, const SliceBorder& border,
                                   float borderScale)
{
    float left = border.left * borderScale;
    float right = border.right * borderScale;
    float bottom = border.bottom * borderScale;
    float top = border.top * borderScale;
    FitBorders(rect.width, left, right);
    FitBorders(rect.height, bottom, top);

    const float xs[4] = {rect.xMin(), rect.xMin() + left, rect.xMax() - right, rect.xMax()};
    const float ys[4] = {rect.yMin(), rect.yMin() + bottom, rect.yMax() - top, rect.yMax()};
    // At least 1, so that a texture of no size does not cause a division by zero below.
    const float tw = std::max(textureSize.x, 1.0f);
    const float th = std::max(textureSize.y, 1.0f);
    const float us[4] = {0.0f, border.left / tw, 1.0f - border.right / tw, 1.0f};
    const float vs[4] = {0.0f, border.bottom / th, 1.0f - border.top / th, 1.0f};

    Pieces pieces;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
        {
            const Rect r{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            // Skipped cells leave no gap, since count advances only for stored pieces.
            if (r.empty()) continue;
            pieces.items[pieces.count++] = {r, {us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]}};
        }
    return pieces;
}

} // namespace engine
