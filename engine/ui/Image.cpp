/*
 * Draws a sprite, or a plain colour without one, as quads and triangles on the context's draw
 * list. `Draw` works in the widget's local rectangle, chooses one path from the type and the fill
 * amount, and leaves it to the helpers to map points through `toScreen` as they emit vertices.
 * Partial fills cut the rectangle and the uv by the same share, so the picture is cropped and not
 * squeezed. Drawing and the size queries both go through `activeSprite`, so an override changes
 * them together.
 */
#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"
#include "engine/render/NineSlice.h"
#include "engine/ui/RectTransform.h"

#include <array>
#include <cmath>

namespace engine::ui
{

Image::Image(std::shared_ptr<const Sprite> sprite, Type imageType) : type(imageType), m_sprite(std::move(sprite)) {}

void Image::SetFillAmount(float amount)
{
    // `DrawRadial` relies on this range: with a larger share its fixed triangle array would
    // overflow.
    m_fillAmount = Mathf::Clamp01(amount);
}

void Image::SetNativeSize()
{
    // Without a sprite the rectangle keeps its size.
    if (const Sprite* s = activeSprite()) rectTransform().SetSizeDelta({s->rect().width, s->rect().height});
}

float Image::PreferredWidth() const
{
    const Sprite* s = activeSprite();
    // A sprite 200 pixels wide at 50 pixels per unit asks for 400. The −1 without a sprite means
    // no wish, and `LayoutUtility` then falls back to the minimum.
    return s ? s->rect().width * 100.0f / s->pixelsPerUnit : -1.0f;
}

float Image::PreferredHeight() const
{
    const Sprite* s = activeSprite();
    return s ? s->rect().height * 100.0f / s->pixelsPerUnit : -1.0f;
}

void Image::DrawQuad(const GraphicDrawContext& context, const Texture* texture, const Rect& local, const Rect& uv,
                     const Color& color) const
{
    const Affine2& m = context.toScreen;
    context.list.AddQuad(texture,
                         DrawVertex::Make(m.Apply({local.xMin(), local.yMin()}), color, {uv.xMin(), uv.yMin()}),
                         DrawVertex::Make(m.Apply({local.xMax(), local.yMin()}), color, {uv.xMax(), uv.yMin()}),
                         DrawVertex::Make(m.Apply({local.xMax(), local.yMax()}), color, {uv.xMax(), uv.yMax()}),
                         DrawVertex::Make(m.Apply({local.xMin(), local.yMax()}), color, {uv.xMin(), uv.yMax()}));
}

void Image::DrawRadial(const GraphicDrawContext& context, const Texture* texture, const Rect& local, const Rect& uv,
                       const Color& color) const
{
    // A fan from the centre; each spoke ends where it leaves the rectangle, so the pie fills the corners.
    constexpr int SEGMENTS = 48;
    // The step count follows the fill, so no step spans more than 1/48 of a turn: 0.25 gives 12
    // steps, 0.01 gives one.
    const int steps = std::max(1, static_cast<int>(std::ceil(SEGMENTS * m_fillAmount)));
    const Vector2 center = local.center();
    // Turn 0 points straight up; a growing turn swings right when clockwise, left otherwise.
    const auto spoke = [&](float turn) {
        const float angle = turn * 2.0f * Mathf::PI;
        const float dx = std::sin(angle) * (fillClockwise ? 1.0f : -1.0f);
        const float dy = std::cos(angle);
        // `tx` and `ty` are the distances along the spoke to the side edges and to the top or
        // bottom edge; the nearer one is met first. A direction almost parallel to an edge gets a
        // huge distance in place of a division by nearly zero. In a 100 × 50 rectangle a quarter
        // turn gives tx = 50 and ty = 1e30, so the spoke ends in the middle of the right edge.
        const float tx = std::abs(dx) > 1e-6f ? local.width * 0.5f / std::abs(dx) : 1e30f;
        const float ty = std::abs(dy) > 1e-6f ? local.height * 0.5f / std::abs(dy) : 1e30f;
        const float t = std::min(tx, ty);
        return Vector2{center.x + dx * t, center.y + dy * t};
    };
    const auto vertex = [&](const Vector2& p) {
        const float u = uv.x + uv.width * (p.x - local.x) / local.width;
        const float v = uv.y + uv.height * (p.y - local.y) / local.height;
        return DrawVertex::Make(context.toScreen.Apply(p), color, {u, v});
    };
    std::array<DrawVertex, SEGMENTS * 3> triangles;
    std::size_t count = 0;
    const DrawVertex middle = vertex(center);
    for (int i = 0; i < steps; ++i)
    {
        // The end of one step and the start of the next come from the same formula, so
        // neighbouring triangles share their spoke without a gap.
        const float from = m_fillAmount * static_cast<float>(i) / static_cast<float>(steps);
        const float to = m_fillAmount * static_cast<float>(i + 1) / static_cast<float>(steps);
        triangles[count++] = middle;
        triangles[count++] = vertex(spoke(from));
        triangles[count++] = vertex(spoke(to));
    }
    context.list.AddTriangles(texture, std::span<const DrawVertex>(triangles.data(), count));
}

void Image::ExtendToSides(const GraphicDrawContext& context, const Texture* texture, const Rect& local, const Rect& uv,
                          const Color& color) const
{
    // Only an upright, unmirrored picture keeps its edge columns at the area's edges.
    const Affine2& m = context.toScreen;
    if (m.b != 0.0f || m.c != 0.0f || m.a <= 0.0f || m.d <= 0.0f) return;
    context.list.ExtendToSides(texture, m.Bounds(local), uv, color);
}

void Image::Draw(const GraphicDrawContext& context)
{
    const Rect local = rectTransform().rect();
    if (local.empty()) return;
    const Color color = DrawColor(context.groupAlpha);
    if (color.a <= 0.0f) return;
    const Sprite* s = activeSprite();
    const Texture* texture = s ? s->texture() : nullptr;
    const Rect uv = s ? s->uv() : Rect{0, 0, 1, 1};
    if (type == Type::Sliced && s && s->hasBorder())
    {
        // The same factor as in `PreferredWidth`: 1 at 100 pixels per unit, 0.5 at 200.
        const float scale = 100.0f / s->pixelsPerUnit;
        for (const NineSlice::Piece& piece :
             NineSlice::Build(local, {s->rect().width, s->rect().height}, s->border(), scale))
        {
            // Piece uvs are shares of the sprite, and this maps them into the sprite's part of the
            // texture: with uv.x 0.5 and uv.width 0.25, a piece at 0.2 lands at 0.55.
            const Rect pieceUv{uv.x + piece.uv.x * uv.width, uv.y + piece.uv.y * uv.height, piece.uv.width * uv.width,
                               piece.uv.height * uv.height};
            DrawQuad(context, texture, piece.rect, pieceUv, color);
        }
        return;
    }
    // Sliced images without a sprite or border and Filled ones at full amount also end here, as
    // one whole quad.
    if (type != Type::Filled || m_fillAmount >= 1.0f)
    {
        DrawQuad(context, texture, local, uv, color);
        ExtendToSides(context, texture, local, uv, color);
        return;
    }
    if (m_fillAmount <= 0.0f) return;
    if (fillMethod == FillMethod::Radial360)
    {
        DrawRadial(context, texture, local, uv, color);
        return;
    }
    Rect part = local;
    Rect partUv = uv;
    if (fillMethod == FillMethod::Horizontal)
    {
        part.width *= m_fillAmount;
        partUv.width *= m_fillAmount;
        // Origin 1 keeps the far end, and the uv has to move with it or the wrong part of the
        // picture would show. For x from −50 to 50 and a fill of 0.25, the part is 25 wide and
        // starts at 25.
        if (fillOrigin == 1) part.x = local.xMax() - part.width, partUv.x = uv.xMax() - partUv.width;
    }
    else
    {
        part.height *= m_fillAmount;
        partUv.height *= m_fillAmount;
        if (fillOrigin == 1) part.y = local.yMax() - part.height, partUv.y = uv.yMax() - partUv.height;
    }
    DrawQuad(context, texture, part, partUv, color);
}

} // namespace engine::ui
