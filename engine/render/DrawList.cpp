/*
 * Gathers a frame's triangles in one vertex array and cuts it into batches, runs of vertices that
 * share texture, opacity, clip and wide flag. Rectangles, images and nine-slices become quads, and
 * quads go through AddTriangles, which gets a batch from BatchFor and appends to it. The clip
 * stack and the wide flag act on what is added after they change, so they must be set before the
 * drawing they concern. Side layers are kept in a list of their own, next to the batches.
 */
#include "engine/render/DrawList.h"

#include "engine/math/Mathf.h"
#include "engine/render/NineSlice.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cassert>

namespace engine
{

namespace
{
std::uint8_t ToByte(float v)
{
    // The cast cuts off the fraction, so adding 0.5 rounds to the nearest: 0.5 becomes 128 and 1
    // stays 255. Clamping first matters because converting a float outside the byte's range is
    // undefined.
    return static_cast<std::uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f);
}
} // namespace

DrawVertex DrawVertex::Make(const Vector2& position, const Color& color, const Vector2& uv)
{
    return {position, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a), uv};
}

void DrawList::Clear()
{
    // The vectors keep their capacity for the next frame. The area size and clearColor are not
    // reset.
    m_vertices.clear();
    m_batches.clear();
    m_clipStack.clear();
    m_sideLayers.clear();
    m_wide = false;
}

void DrawList::SetAreaSize(float width, float height)
{
    m_areaWidth = width;
    m_areaHeight = height;
}

void DrawList::ExtendToSides(const Texture* texture, const Rect& rect, const Rect& uv, const Color& color)
{
    // The area size starts at 0, so nothing is added until SetAreaSize has been called.
    if (color.a <= 0.0f || rect.empty() || m_areaWidth <= 0.0f || m_areaHeight <= 0.0f) return;
    // Half a pixel of slack: layouts put full-screen rectangles on fractional edges.
    constexpr float SLACK = 0.5f;
    const Rect area{0.0f, 0.0f, m_areaWidth, m_areaHeight};
    const auto covers = [&](const Rect& r) {
        return r.xMin() <= area.xMin() + SLACK && r.yMin() <= area.yMin() + SLACK && r.xMax() >= area.xMax() - SLACK &&
               r.yMax() >= area.yMax() - SLACK;
    };
    // The clip in force has to cover the area as well. On an area 540 wide, a rectangle from 0.4
    // to 539.6 passes and one from 1 to 540 does not.
    if (!covers(rect) || (!m_clipStack.empty() && !covers(m_clipStack.back()))) return;
    // Gives the texture coordinate at the area's edge, not the rectangle's. For a rectangle from x
    // = -54 to 594 with u from 0 to 1, the area's edges 0 and 540 get 54 / 648 = 0.083 and 594 /
    // 648 = 0.917.
    const auto u = [&](float x) { return uv.x + uv.width * (x - rect.x) / rect.width; };
    const auto v = [&](float y) { return uv.y + uv.height * (y - rect.y) / rect.height; };
    AddSideLayer({texture, color, color, u(area.xMin()), u(area.xMax()), v(area.yMin()), v(area.yMax())});
}

DrawBatch& DrawList::BatchFor(const Texture* texture, bool opaque)
{
    const bool clipped = !m_clipStack.empty();
    const Rect clip = clipped ? m_clipStack.back() : Rect{};
    if (!m_batches.empty())
    {
        // Reusing an earlier batch than the last would change the drawing order, so a return to an
        // older texture starts a new one.
        DrawBatch& last = m_batches.back();
        if (last.texture == texture && last.opaque == opaque && last.clipped == clipped && last.wide == m_wide &&
            (!clipped || last.clip == clip))
            return last;
    }
    DrawBatch batch;
    batch.texture = texture;
    batch.opaque = opaque;
    batch.firstVertex = static_cast<std::uint32_t>(m_vertices.size());
    batch.clipped = clipped;
    batch.clip = clip;
    batch.wide = m_wide;
    m_batches.push_back(batch);
    return m_batches.back();
}

void DrawList::AddTriangles(const Texture* texture, std::span<const DrawVertex> vertices)
{
    assert(vertices.size() % 3 == 0);
    if (vertices.empty()) return;
    // A clip rectangle of no area hides everything under it.
    if (!m_clipStack.empty() && m_clipStack.back().empty()) return;
    // Decided for the whole call: one vertex with alpha 254 makes all its triangles blend.
    const bool opaque = texture == nullptr &&
                        std::all_of(vertices.begin(), vertices.end(), [](const DrawVertex& v) { return v.a == 255; });
    // Must come before the insert, because a new batch takes its firstVertex from the current
    // vertex count: with 12 stored, a quad gets firstVertex 12 and vertexCount 6. `vertices` must
    // not view m_vertices itself, as the insert may move that storage.
    DrawBatch& batch = BatchFor(texture, opaque);
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
    batch.vertexCount += static_cast<std::uint32_t>(vertices.size());
}

void DrawList::AddQuad(const Texture* texture, const DrawVertex& a, const DrawVertex& b, const DrawVertex& c,
                       const DrawVertex& d)
{
    // Splits the quad along the diagonal from a to c; both triangles keep the winding of the
    // corners.
    const DrawVertex corners[6] = {a, b, c, a, c, d};
    AddTriangles(texture, corners);
}

void DrawList::AddRect(const Rect& rect, const Color& bottom, const Color& top)
{
    AddQuad(nullptr, DrawVertex::Make({rect.xMin(), rect.yMin()}, bottom),
            DrawVertex::Make({rect.xMax(), rect.yMin()}, bottom), DrawVertex::Make({rect.xMax(), rect.yMax()}, top),
            DrawVertex::Make({rect.xMin(), rect.yMax()}, top));
}

void DrawList::AddImage(const Texture& texture, const Rect& rect, const Color& tint, const Rect& uv)
{
    AddQuad(&texture, DrawVertex::Make({rect.xMin(), rect.yMin()}, tint, {uv.xMin(), uv.yMin()}),
            DrawVertex::Make({rect.xMax(), rect.yMin()}, tint, {uv.xMax(), uv.yMin()}),
            DrawVertex::Make({rect.xMax(), rect.yMax()}, tint, {uv.xMax(), uv.yMax()}),
            DrawVertex::Make({rect.xMin(), rect.yMax()}, tint, {uv.xMin(), uv.yMax()}));
}

void DrawList::AddNineSlice(const Texture& texture, const Rect& rect, const SliceBorder& border, const Color& tint,
                            float borderScale)
{
    const Vector2 size{static_cast<float>(texture.width()), static_cast<float>(texture.height())};
    // The pieces share one texture and one clip, so they land in a single batch.
    for (const NineSlice::Piece& piece : NineSlice::Build(rect, size, border, borderScale))
        AddImage(texture, piece.rect, tint, piece.uv);
}

Vector2 DrawList::AddText(Font& font, std::string_view text, int pixelSize, const Vector2& anchor, const Color& color,
                          TextAlign align)
{
    return TextLayout::Append(*this, font, text, pixelSize, anchor, color, align);
}

void DrawList::PushClipRect(const Rect& rect)
{
    // Storing the intersection keeps the top entry the complete clip: 50..200 pushed inside 0..100
    // gives 50..100, and a pop brings back 0..100.
    m_clipStack.push_back(m_clipStack.empty() ? rect : Rect::Intersect(m_clipStack.back(), rect));
}

void DrawList::PopClipRect()
{
    assert(!m_clipStack.empty() && "PopClipRect without PushClipRect");
    // Release builds drop the assert, and pop_back on an empty vector is undefined, hence the
    // second check.
    if (!m_clipStack.empty()) m_clipStack.pop_back();
}

} // namespace engine
