/*
 * Makes GPU textures from picture files, raw pixels or encoded bytes, and keeps them in separate
 * stores. Load remembers both results and failures by path until Clear, while LoadFromBytes stores
 * a copy of the encoded bytes beside the texture so that EncodePng can work from them later.
 * Release covers textures made from pixels or bytes, not those from Load.
 */
#include "engine/backends/sdl2/video/TextureCache.h"

#include "engine/backends/sdl2/video/SdlImageCodec.h"
#include "engine/log/EngineLog.h"
#include "engine/render/ImageHeader.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine::sdl2
{

// The caller still owns `surface` and may free it afterwards, since SDL copies its pixels into the
// texture. On null, SDL_GetError holds the reason.
std::unique_ptr<SdlTexture> TextureCache::CreateFromSurface(SDL_Surface* surface)
{
    SDL_Texture* texture = SDL_CreateTextureFromSurface(m_renderer, surface);
    if (texture == nullptr) return nullptr;
    return std::make_unique<SdlTexture>(texture, surface->w, surface->h);
}

const SdlTexture* TextureCache::Load(const std::string& path)
{
    if (auto it = m_byPath.find(path); it != m_byPath.end()) return it->second.get();
    if (m_failed.contains(path)) return nullptr;
    SDL_Surface* surface = IMG_Load(path.c_str());
    std::unique_ptr<SdlTexture> texture = surface != nullptr ? CreateFromSurface(surface) : nullptr;
    if (surface != nullptr) SDL_FreeSurface(surface);
    if (texture == nullptr)
    {
        EngineLog::Warning("cannot load the picture " + path + ": " + SDL_GetError());
        // Remembered so that a missing picture is read from disk and logged once, not at every
        // request.
        m_failed.insert(path);
        return nullptr;
    }
    return (m_byPath[path] = std::move(texture)).get();
}

const SdlTexture* TextureCache::CreateFromPixels(int width, int height, const std::uint8_t* rgba)
{
    // The surface borrows `rgba` without copying, so the buffer must stay valid until the texture
    // is made. Rows are packed with no padding: a 4 by 2 picture has rows of 16 bytes and needs 32
    // in all.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return nullptr;
    std::unique_ptr<SdlTexture> texture = CreateFromSurface(surface);
    SDL_FreeSurface(surface);
    if (texture == nullptr) return nullptr;
    m_made.push_back(std::move(texture));
    return m_made.back().get();
}

Result<TextureRef> TextureCache::LoadFromBytes(const std::string& name, std::span<const std::uint8_t> bytes)
{
    const std::string context = name + ": ";
    const Result<ImageInfo> info = ImageHeader::Read(bytes);
    if (!info) return Fail(context, info);
    const Result<SdlImageCodec::SurfacePtr> surface = SdlImageCodec::Decode(bytes, *info);
    if (!surface) return Fail(context, surface);
    std::shared_ptr<SdlTexture> texture = CreateFromSurface(surface->get());
    if (!texture) return Fail(context + SDL_GetError());
    return m_decoded.Add(std::move(texture), {std::vector<std::uint8_t>(bytes.begin(), bytes.end()), info->format});
}

Result<std::vector<std::uint8_t>> TextureCache::EncodePng(const Texture* texture)
{
    const DecodedTextures::Source* source = m_decoded.SourceOf(texture);
    if (source == nullptr) return Fail("the texture was not decoded from a picture");
    // A PNG source goes back byte for byte. Other formats are decoded again from the kept bytes,
    // which avoids reading pixels back from the GPU.
    if (source->format == ImageFormat::Png) return source->bytes;
    const Result<SdlImageCodec::SurfacePtr> surface =
        SdlImageCodec::Decode(source->bytes, {source->format, texture->width(), texture->height()});
    if (!surface) return Fail(surface);
    return SdlImageCodec::EncodePng(surface->get());
}

void TextureCache::Release(const Texture* texture)
{
    if (m_decoded.Release(texture)) return;
    // Reached only when m_decoded did not hold the texture; a pointer found in neither store
    // changes nothing.
    std::erase_if(m_made, [texture](const std::unique_ptr<SdlTexture>& t) { return t.get() == texture; });
}

void TextureCache::Clear()
{
    m_byPath.clear();
    m_failed.clear();
    m_made.clear();
    m_decoded.Clear();
}

} // namespace engine::sdl2
