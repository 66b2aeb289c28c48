#pragma once

#include "engine/core/Result.h"
#include "engine/render/Texture.h"

#include <string>

namespace engine
{

class WebRequest;

/// A finished web request's bytes taken as a picture (PNG or JPEG), decoded by the render resources
/// the program set up (`RenderResources::Get()`). Apart from WebRequest so that only the code that
/// makes textures links rendering.
class TextureDownload
{
public:
    /// The texture, owned by the render resources until released; an error naming the address when the
    /// request is not done, failed, brought no picture, or no render resources are set up.
    static Result<TextureRef> GetTexture(const WebRequest& request);
};

} // namespace engine
