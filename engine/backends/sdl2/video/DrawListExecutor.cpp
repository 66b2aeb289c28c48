#include "engine/backends/sdl2/video/DrawListExecutor.h"

#include "engine/backends/sdl2/video/SdlTexture.h"
#include "engine/render/DrawList.h"

#include <cmath>

namespace engine::sdl2
{

namespace
{
std::uint8_t ToByte(float v)
{
    return static_cast<std::uint8_t>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255.0f));
}
} // namespace

void DrawListExecutor::Execute(SDL_Renderer* renderer, const DrawList& list, int outputHeight)
{
    m_drawCalls = 0;
    const Color& c = list.clearColor;
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, ToByte(c.r), ToByte(c.g), ToByte(c.b), 255);
    SDL_RenderClear(renderer);
    // Untextured geometry blends with the draw blend mode; opaque batches skip blending.
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;

    const float height = static_cast<float>(outputHeight);
    m_vertices.resize(list.vertices().size());
    for (std::size_t i = 0; i < m_vertices.size(); ++i)
    {
        const DrawVertex& v = list.vertices()[i];
        m_vertices[i] =
            SDL_Vertex{{v.position.x, height - v.position.y}, {v.r, v.g, v.b, v.a}, {v.uv.x, 1.0f - v.uv.y}};
    }

    bool clipping = false;
    for (const DrawBatch& batch : list.batches())
    {
        if (batch.clipped)
        {
            const SDL_Rect clip{static_cast<int>(std::floor(batch.clip.xMin())),
                                static_cast<int>(std::floor(height - batch.clip.yMax())),
                                static_cast<int>(std::ceil(batch.clip.width)),
                                static_cast<int>(std::ceil(batch.clip.height))};
            SDL_RenderSetClipRect(renderer, &clip);
            clipping = true;
        }
        else if (clipping)
        {
            SDL_RenderSetClipRect(renderer, nullptr);
            clipping = false;
        }
        const SDL_BlendMode wanted = batch.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        if (wanted != blend) SDL_SetRenderDrawBlendMode(renderer, blend = wanted);
        SDL_Texture* texture = batch.texture ? static_cast<const SdlTexture*>(batch.texture)->handle() : nullptr;
        SDL_RenderGeometry(renderer, texture, m_vertices.data() + batch.firstVertex,
                           static_cast<int>(batch.vertexCount), nullptr, 0);
        ++m_drawCalls;
    }
    if (clipping) SDL_RenderSetClipRect(renderer, nullptr);
}

} // namespace engine::sdl2
