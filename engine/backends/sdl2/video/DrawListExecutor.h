#pragma once

#include <SDL.h>
#include <vector>

namespace engine
{
class DrawList;
}

namespace engine::sdl2
{

/// Draws a `DrawList` with SDL_RenderGeometry: one call per batch, textures and clip rectangles as the
/// batches say. The engine's screen has y up; SDL's has y down, so every point and texture coordinate
/// is flipped here and nowhere else.
class DrawListExecutor
{
public:
    /// Clears to the list's colour and draws it; `outputHeight` is the target's height in pixels.
    void Execute(SDL_Renderer* renderer, const DrawList& list, int outputHeight);
    /// Render calls made by the last Execute.
    std::size_t drawCalls() const { return m_drawCalls; }

private:
    std::vector<SDL_Vertex> m_vertices;
    std::size_t m_drawCalls = 0;
};

} // namespace engine::sdl2
