#pragma once

#include "engine/render/Pillarbox.h"

#include <SDL.h>
#include <vector>

namespace engine
{
class DrawList;
struct SideLayer;
} // namespace engine

namespace engine::sdl2
{

/// Draws a `DrawList` with SDL_RenderGeometry: one call per batch, textures and clip rectangles as the
/// batches say. The engine's screen has y up; SDL's has y down, so every point and texture coordinate
/// is flipped here and nowhere else.
class DrawListExecutor
{
public:
    /// Clears to the list's colour and draws it in the drawing area of `box` (the whole target unless the
    /// window is wider than the area); the bars beside the area show the list's side layers.
    void Execute(SDL_Renderer* renderer, const DrawList& list, const Pillarbox& box);
    /// Render calls made by the last Execute.
    std::size_t drawCalls() const { return m_drawCalls; }

private:
    /// The side layers added when the list held `batches` batches.
    void DrawBars(SDL_Renderer* renderer, const DrawList& list, const Pillarbox& box, std::size_t batches);
    /// One side: the picture goes on past the area's edge as it lies, and past the picture's own edge it
    /// comes back mirrored, so that neither a hard edge nor a stretched column of it shows.
    void DrawSide(SDL_Renderer* renderer, const SideLayer& layer, float edge, float outer, float u, float du,
                  float height);
    void DrawBar(SDL_Renderer* renderer, const SideLayer& layer, float x0, float x1, float u0, float u1, float height);
    void Draw(SDL_Renderer* renderer, const DrawList& list, float offsetX, float height, const SDL_Rect* area,
              const Pillarbox* box = nullptr);

    std::vector<SDL_Vertex> m_vertices;
    std::vector<SDL_Vertex> m_barVertices;
    std::size_t m_drawCalls = 0;
};

} // namespace engine::sdl2
