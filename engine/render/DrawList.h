#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Rect.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine
{

class Font;
class Texture;

/// A corner of a screen-space triangle: pixels with the origin at the bottom-left and y up, an 8-bit
/// colour that tints the texture, and texture coordinates (v up).
struct DrawVertex
{
    Vector2 position;
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    Vector2 uv;

    static DrawVertex Make(const Vector2& position, const Color& color, const Vector2& uv = {});
};

/// A run of triangles with one texture (nullptr: plain colour) and one clip rectangle.
struct DrawBatch
{
    const Texture* texture = nullptr;
    /// Plain colour with every vertex fully opaque: the backend may skip blending (much cheaper on
    /// software GL).
    bool opaque = false;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    /// The world seen beside the drawing area too: drawn over the whole window, the bars included.
    bool wide = false;
    bool clipped = false;
    Rect clip;
};

/// What shows in the bars beside the drawing area when the window is wider than it (see `Pillarbox`):
/// a vertical colour gradient, or a picture whose edge columns stretch out to the window's edges.
/// Layers are drawn over the whole window in the order they were added.
struct SideLayer
{
    const Texture* texture = nullptr;
    Color bottom = Color::black();
    Color top = Color::black();
    /// The texture's u at the area's left and right edges, and its v at the area's bottom and top.
    float uLeft = 0.0f;
    float uRight = 1.0f;
    float vBottom = 0.0f;
    float vTop = 1.0f;
    /// The band of the area's height (0 bottom, 1 top) over which the colours blend; below it the bottom
    /// colour, above it the top colour.
    float gradientFrom = 0.0f;
    float gradientTo = 1.0f;
    /// How many batches the list held when the layer was added: it is drawn over those (a page's backdrop
    /// over the world that goes on into the bars) and under the rest.
    std::size_t afterBatch = 0;
};

/// Where a text's anchor point sits on it.
enum class TextAlign
{
    Left,
    Center,
    Right
};

/// Borders of a nine-sliced picture in texture pixels, the way `UIScalable` stores them.
struct SliceBorder
{
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
};

/// One frame's drawing, in the order it is drawn: the world first (already sorted back to front), then
/// the UI in the order its commands are added. The backend executes it; nothing here knows the backend.
class DrawList
{
public:
    /// The colour the frame starts from.
    Color clearColor = Color::black();

    void Clear();
    /// The size of the drawing area this frame; `ExtendToSides` compares against it.
    void SetAreaSize(float width, float height);

    /// Triangles, three vertices each, drawn with `texture` (nullptr for plain colour).
    void AddTriangles(const Texture* texture, std::span<const DrawVertex> vertices);
    /// A quad given by its corners in order around its edge.
    void AddQuad(const Texture* texture, const DrawVertex& a, const DrawVertex& b, const DrawVertex& c,
                 const DrawVertex& d);
    /// A filled rectangle, with one colour at the bottom and another at the top (a vertical gradient).
    void AddRect(const Rect& rect, const Color& bottom, const Color& top);
    void AddRect(const Rect& rect, const Color& color) { AddRect(rect, color, color); }
    /// A picture (or a part of it, `uv` in texture coordinates) stretched over `rect`, tinted.
    void AddImage(const Texture& texture, const Rect& rect, const Color& tint = Color::white(),
                  const Rect& uv = {0, 0, 1, 1});
    /// A picture whose borders keep their size while the middle stretches; `borderScale` is the screen
    /// pixels per texture pixel of the borders.
    void AddNineSlice(const Texture& texture, const Rect& rect, const SliceBorder& border,
                      const Color& tint = Color::white(), float borderScale = 1.0f);
    /// One or more lines of UTF-8 text; `anchor` is on the first line's baseline. Returns the size the
    /// text takes (widest line, all lines' height).
    Vector2 AddText(Font& font, std::string_view text, int pixelSize, const Vector2& anchor, const Color& color,
                    TextAlign align = TextAlign::Left);

    /// Adds a layer for the bars beside the drawing area.
    void AddSideLayer(SideLayer layer)
    {
        layer.afterBatch = m_batches.size();
        m_sideLayers.push_back(layer);
    }
    /// A picture (or plain colour) drawn upright over `rect` that covers the whole drawing area, and is not
    /// clipped short of it, also fills the bars: a full-screen backdrop or dimming panel reaches the edges
    /// of a wider window. Anything smaller adds nothing.
    void ExtendToSides(const Texture* texture, const Rect& rect, const Rect& uv, const Color& color);
    const std::vector<SideLayer>& sideLayers() const { return m_sideLayers; }

    /// Limits what follows to `rect` (intersected with the clip in force) until the matching pop.
    void PushClipRect(const Rect& rect);
    void PopClipRect();
    std::size_t clipDepth() const { return m_clipStack.size(); }
    /// While on, what is added is world geometry that reaches beyond the drawing area into the bars (its
    /// x runs below 0 and past the area's width there).
    void SetWide(bool wide) { m_wide = wide; }

    const std::vector<DrawVertex>& vertices() const { return m_vertices; }
    const std::vector<DrawBatch>& batches() const { return m_batches; }
    std::size_t triangleCount() const { return m_vertices.size() / 3; }

private:
    /// The batch to append to for this texture under the clip in force: the last one, or a new one.
    DrawBatch& BatchFor(const Texture* texture, bool opaque);

    std::vector<DrawVertex> m_vertices;
    std::vector<DrawBatch> m_batches;
    std::vector<Rect> m_clipStack;
    std::vector<SideLayer> m_sideLayers;
    float m_areaWidth = 0.0f;
    float m_areaHeight = 0.0f;
    bool m_wide = false;
};

} // namespace engine
