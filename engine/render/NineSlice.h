#pragma once

#include "engine/render/DrawList.h"

#include <array>

namespace engine
{

/// Cuts a rectangle into the nine pieces of a sliced picture: fixed corners, edges that stretch along
/// one axis, a middle that stretches along both.
class NineSlice
{
public:
    struct Piece
    {
        Rect rect; ///< on the screen
        Rect uv;   ///< in the texture
    };
    /// Up to nine pieces; pieces of no area (a zero border) are left out.
    struct Pieces
    {
        std::array<Piece, 9> items{};
        std::size_t count = 0;
        const Piece* begin() const { return items.data(); }
        const Piece* end() const { return items.data() + count; }
    };

    /// When the rectangle is smaller than its two borders together, both borders shrink by the same
    /// factor so that they meet in the middle and nothing is drawn inside out.
    static Pieces Build(const Rect& rect, const Vector2& textureSize, const SliceBorder& border, float borderScale);
};

} // namespace engine
