/*
 * Checks a request, then hands its address and bytes to the current render resources to make a
 * texture.
 */
#include "engine/web/TextureDownload.h"

#include "engine/render/RenderResources.h"
#include "engine/web/WebRequest.h"

namespace engine
{

Result<TextureRef> TextureDownload::GetTexture(const WebRequest& request)
{
    if (!request.IsDone()) return Fail("the request for " + request.Url() + " has not finished");
    if (!request.Error().empty()) return Fail(request.Url() + ": " + request.Error());
    IRenderResources* resources = RenderResources::Get();
    // Tested after the request's own state, so a failed download reports its own error first.
    if (resources == nullptr) return Fail(request.Url() + ": no render resources to make a texture with");
    return resources->LoadTextureFromBytes(request.Url(), request.Bytes());
}

} // namespace engine
