/*
 * Ties an SDL texture's lifetime to its wrapper and turns on alpha blending, so transparent pixels
 * show what lies beneath.
 */
#include "engine/backends/sdl2/video/SdlTexture.h"

#include <SDL.h>

namespace engine::sdl2
{

SdlTexture::SdlTexture(SDL_Texture* texture, int width, int height) : Texture(width, height), m_texture(texture)
{
    SDL_SetTextureBlendMode(m_texture, SDL_BLENDMODE_BLEND);
}

SdlTexture::~SdlTexture()
{
    SDL_DestroyTexture(m_texture);
}

} // namespace engine::sdl2
