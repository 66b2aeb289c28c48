#pragma once

#include "engine/render/Texture.h"

struct SDL_Texture;

namespace engine::sdl2
{

/// A texture on the GPU; owns its SDL handle.
class SdlTexture final : public Texture
{
public:
    /// Takes ownership of `texture` (which must not be null).
    SdlTexture(SDL_Texture* texture, int width, int height);
    ~SdlTexture() override;

    SDL_Texture* handle() const { return m_texture; }

private:
    SDL_Texture* m_texture;
};

} // namespace engine::sdl2
