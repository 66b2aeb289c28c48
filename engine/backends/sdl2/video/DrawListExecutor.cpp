/*
 * Replays a DrawList through an SDL renderer, turning the engine's y-up positions into SDL's
 * y-down ones. Execute clears the output and calls Draw, which converts the vertices in one go and
 * then issues the batches in order, tracking the clip rectangle and blend mode as it goes. When
 * the output has side bars, Draw pauses between batches to let DrawBars fill them, through
 * DrawSide and DrawBar. The vertex buffers are members, reused from one call to the next.
 */
#include "engine/backends/sdl2/video/DrawListExecutor.h"

#include "engine/backends/sdl2/video/SdlTexture.h"
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl2
{

namespace
{
// Rounds to the nearest step, so 0.5 becomes 128. fmax returns the other operand for a NaN, which
// therefore ends up as 0.
std::uint8_t ToByte(float v)
{
    return static_cast<std::uint8_t>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255.0f));
}
} // namespace

void DrawListExecutor::Execute(SDL_Renderer* renderer, const DrawList& list, const Pillarbox& box)
{
    m_drawCalls = 0;
    // Drops a clip rectangle set earlier on this renderer, which would cut the fill of the drawing
    // area below.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    const Color& c = list.clearColor;
    if (!box.hasBars())
    {
        SDL_SetRenderDrawColor(renderer, ToByte(c.r), ToByte(c.g), ToByte(c.b), 255);
        SDL_RenderClear(renderer);
        // Without a box Draw ignores the list's side layers, as there are no bars to fill.
        Draw(renderer, list, 0.0f, static_cast<float>(box.height), nullptr);
        return;
    }
    // A clear covers the whole output, so it paints the bars black, and the list's clear colour is
    // then filled into the drawing area alone.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect area{box.x, 0, box.width, box.height};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, ToByte(c.r), ToByte(c.g), ToByte(c.b), 255);
    SDL_RenderFillRect(renderer, &area);
    Draw(renderer, list, static_cast<float>(box.x), static_cast<float>(box.height), &area, &box);
}

// Draws the side layers due after `batches` batches, in list order, so later ones cover earlier
// ones. With x 240, width 1440 and an output 1920 wide, the bars run from 240 out to 0 and from
// 1680 out to 1920.
void DrawListExecutor::DrawBars(SDL_Renderer* renderer, const DrawList& list, const Pillarbox& box, std::size_t batches)
{
    const auto left = static_cast<float>(box.x);
    const auto right = static_cast<float>(box.x + box.width);
    const auto height = static_cast<float>(box.height);
    for (const SideLayer& layer : list.sideLayers())
    {
        if (layer.afterBatch != batches) continue;
        // The picture's u per pixel of the area; a plain colour has none to go on with.
        const float du =
            layer.texture && box.width > 0 ? (layer.uRight - layer.uLeft) / static_cast<float>(box.width) : 0.0f;
        // Walking left from the picture lowers u, hence -du. With u from 0.25 to 0.75 over 1000
        // pixels, du is 0.0005 and a 200 pixel bar ends at 0.15 on the left.
        DrawSide(renderer, layer, left, 0.0f, layer.uLeft, -du, height);
        DrawSide(renderer, layer, right, static_cast<float>(box.outputWidth), layer.uRight, du, height);
    }
}

// `edge` is where the bar meets the drawing area and `outer` its far side; `du` is the change of u
// per pixel walking outward.
void DrawListExecutor::DrawSide(SDL_Renderer* renderer, const SideLayer& layer, float edge, float outer, float u,
                                float du, float height)
{
    const float width = std::abs(outer - edge);
    const float toward = outer > edge ? 1.0f : -1.0f;
    const float end = u + du * width;
    // Also keeps a zero `du` away from the division below.
    if (du == 0.0f || (end >= 0.0f && end <= 1.0f))
    {
        DrawBar(renderer, layer, edge, outer, u, end, height);
        return;
    }
    // Up to the picture's edge as it is, then back from it, no further than its other edge.
    const float border = end < 0.0f ? 0.0f : 1.0f;
    // With edge 200, outer 0, u 0.1 and du -0.001, `end` is -0.1 and the fold lies at 100: u runs
    // from 0.1 to 0 there, then back to 0.1 at the output's edge.
    const float fold = edge + toward * std::abs((border - u) / du);
    DrawBar(renderer, layer, edge, fold, u, border, height);
    // Mirrors the overshoot: an end of 1.3 comes back to 0.7. On a very wide bar the clamp stops
    // at the far edge of the picture, which is then stretched over the remaining width.
    const float back = std::clamp(2.0f * border - end, 0.0f, 1.0f);
    DrawBar(renderer, layer, fold, outer, border, back, height);
}

void DrawListExecutor::DrawBar(SDL_Renderer* renderer, const SideLayer& layer, float x0, float x1, float u0, float u1,
                               float height)
{
    // Left bars arrive with x0 to the right of x1; u is swapped along with x so that each end
    // keeps its own.
    if (x1 < x0)
    {
        std::swap(x0, x1);
        std::swap(u0, u1);
    }
    // A picture whose u already sits on the border folds at once, which makes its first piece
    // empty.
    if (x1 <= x0) return;
    // Three bands, bottom to top in the engine's y-up terms: the bottom colour, the blend, the top colour;
    // a picture's edge column runs the whole height.
    const float from = std::clamp(layer.gradientFrom, 0.0f, 1.0f);
    // `from` as the lower limit keeps the stops ascending: 0.6 and 0.4 become 0.6 and 0.6, a hard
    // change of colour without a blend.
    const float to = std::clamp(layer.gradientTo, from, 1.0f);
    const float stops[4] = {0.0f, from, to, 1.0f};
    const Color colors[4] = {layer.bottom, layer.bottom, layer.top, layer.top};
    SDL_Texture* texture = layer.texture ? static_cast<const SdlTexture*>(layer.texture)->handle() : nullptr;
    std::vector<SDL_Vertex>& quad = m_barVertices;
    quad.clear();
    for (int band = 0; band < 3; ++band)
    {
        if (stops[band + 1] <= stops[band]) continue;
        // Stop 0 lands at y = height, the bottom in SDL's terms. The blend comes from giving a
        // band's lower and upper corners different colours.
        const auto vertex = [&](float x, int stop) {
            const float u = x1 > x0 ? u0 + (u1 - u0) * (x - x0) / (x1 - x0) : u0;
            const Color& col = colors[stop];
            const float v = layer.vBottom + (layer.vTop - layer.vBottom) * stops[stop];
            return SDL_Vertex{{x, height * (1.0f - stops[stop])},
                              {ToByte(col.r), ToByte(col.g), ToByte(col.b), ToByte(col.a)},
                              {u, 1.0f - v}};
        };
        const SDL_Vertex a = vertex(x0, band), b = vertex(x1, band), cc = vertex(x1, band + 1),
                         d = vertex(x0, band + 1);
        // Two triangles with the shared corners repeated, because no index list is passed.
        quad.insert(quad.end(), {a, b, cc, a, cc, d});
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, texture, quad.data(), static_cast<int>(quad.size()), nullptr, 0);
    ++m_drawCalls;
}

void DrawListExecutor::Draw(SDL_Renderer* renderer, const DrawList& list, float offsetX, float height,
                            const SDL_Rect* area, const Pillarbox* box)
{
    // Untextured geometry blends with the draw blend mode; opaque batches skip blending.
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_SetRenderDrawBlendMode(renderer, blend);
    // Every vertex keeps its index, so a batch's firstVertex applies to the converted array
    // unchanged.
    m_vertices.resize(list.vertices().size());
    for (std::size_t i = 0; i < m_vertices.size(); ++i)
    {
        const DrawVertex& v = list.vertices()[i];
        m_vertices[i] =
            SDL_Vertex{{v.position.x + offsetX, height - v.position.y}, {v.r, v.g, v.b, v.a}, {v.uv.x, 1.0f - v.uv.y}};
    }

    // Inside a pillarbox everything stays in the drawing area: a panel sliding in from the side must not
    // show in the bars.
    if (area != nullptr) SDL_RenderSetClipRect(renderer, area);
    // True while the clip rectangle may differ from the default, which is `area`, or none when
    // that is null.
    bool clipping = false;
    const auto bars = [&](std::size_t batches) {
        if (box == nullptr || std::none_of(list.sideLayers().begin(), list.sideLayers().end(),
                                           [&](const SideLayer& layer) { return layer.afterBatch == batches; }))
            return;
        SDL_RenderSetClipRect(renderer, nullptr);
        DrawBars(renderer, list, *box, batches);
        // DrawBar changes the renderer's blend mode without touching `blend`; unless it is put
        // back, the comparison further down could skip a change that is needed.
        SDL_SetRenderDrawBlendMode(renderer, blend);
        SDL_RenderSetClipRect(renderer, area);
        clipping = false;
    };
    for (std::size_t index = 0; index < list.batches().size(); ++index)
    {
        // Stands ahead of the `continue` below, so the layers due here are drawn even when the
        // batch itself is clipped away.
        bars(index);
        const DrawBatch& batch = list.batches()[index];
        // A wide batch may reach into the bars, and this takes precedence over its own clip.
        // Without bars it is treated like other batches.
        if (batch.wide && area != nullptr)
        {
            SDL_RenderSetClipRect(renderer, nullptr);
            clipping = true;
        }
        else if (batch.clipped)
        {
            // SDL wants the top-left corner, which is yMax flipped: at height 720, a clip from y
            // 100 to 300 starts at 420 and is 200 high.
            SDL_Rect clip{static_cast<int>(std::floor(batch.clip.xMin() + offsetX)),
                          static_cast<int>(std::floor(height - batch.clip.yMax())),
                          static_cast<int>(std::ceil(batch.clip.width)),
                          static_cast<int>(std::ceil(batch.clip.height))};
            // SDL takes an empty clip rectangle for none: a batch clipped out of the area is not drawn.
            if (area != nullptr && !SDL_IntersectRect(&clip, area, &clip)) continue;
            SDL_RenderSetClipRect(renderer, &clip);
            clipping = true;
        }
        else if (clipping)
        {
            SDL_RenderSetClipRect(renderer, area);
            clipping = false;
        }
        const SDL_BlendMode wanted = batch.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        // The assignment inside the call keeps `blend` equal to what the renderer was last told.
        if (wanted != blend) SDL_SetRenderDrawBlendMode(renderer, blend = wanted);
        SDL_Texture* texture = batch.texture ? static_cast<const SdlTexture*>(batch.texture)->handle() : nullptr;
        SDL_RenderGeometry(renderer, texture, m_vertices.data() + batch.firstVertex,
                           static_cast<int>(batch.vertexCount), nullptr, 0);
        ++m_drawCalls;
    }
    // Layers that come after the last batch; the loop stops one count short of them.
    bars(list.batches().size());
    if (clipping || area != nullptr) SDL_RenderSetClipRect(renderer, nullptr);
}

} // namespace engine::sdl2
