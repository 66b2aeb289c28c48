#include "engine/web/TextureDownload.h"

#include "engine/render/RenderResources.h"
#include "engine/web/WebRequest.h"

namespace engine
{

TextureRef TextureDownload::GetTexture(const WebRequest& request, std::string* error)
{
    auto fail = [&](std::string reason) {
        if (error) *error = std::move(reason);
        return TextureRef{};
    };
    if (!request.IsDone()) return fail("the request for " + request.Url() + " has not finished");
    if (!request.Error().empty()) return fail(request.Url() + ": " + request.Error());
    IRenderResources* resources = RenderResources::Get();
    if (resources == nullptr) return fail(request.Url() + ": no render resources to make a texture with");
    Result<TextureRef> texture = resources->LoadTextureFromBytes(request.Url(), request.Bytes());
    if (!texture) return fail(texture.ErrorText());
    return *texture;
}

} // namespace engine
