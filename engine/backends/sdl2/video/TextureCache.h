#pragma once

#include "engine/backends/sdl2/video/SdlTexture.h"
#include "engine/core/Result.h"
#include "engine/render/DecodedTextures.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine::sdl2
{

/// Pictures loaded through SDL_image, each file once. Textures live until the cache is cleared or
/// destroyed (before the renderer). Main thread only.
class TextureCache
{
public:
    explicit TextureCache(SDL_Renderer* renderer) : m_renderer(renderer) {}

    /// The picture in the file at `path` (PNG, JPEG, ...); nullptr when it cannot be read, which is
    /// logged once per path.
    const SdlTexture* Load(const std::string& path);
    /// A texture from 8-bit RGBA pixels, rows top to bottom; owned by the cache.
    const SdlTexture* CreateFromPixels(int width, int height, const std::uint8_t* rgba);
    /// A picture from PNG or JPEG bytes, its header checked before SDL_image decodes it; fails, with
    /// `name` and the reason, for bad or oversized data. Owned by the cache until released.
    Result<TextureRef> LoadFromBytes(const std::string& name, std::span<const std::uint8_t> bytes);
    /// A texture made by LoadFromBytes as PNG bytes (a PNG's own bytes, a JPEG decoded again and
    /// written as PNG).
    Result<std::vector<std::uint8_t>> EncodePng(const Texture* texture);
    /// Frees a texture made by CreateFromPixels or LoadFromBytes; anything else is ignored.
    void Release(const Texture* texture);
    /// A texture from an SDL surface (kept by the caller); nullptr on failure.
    std::unique_ptr<SdlTexture> CreateFromSurface(SDL_Surface* surface);
    void Clear();
    std::size_t size() const { return m_byPath.size() + m_made.size() + m_decoded.size(); }

private:
    SDL_Renderer* m_renderer;
    std::unordered_map<std::string, std::unique_ptr<SdlTexture>> m_byPath;
    std::unordered_set<std::string> m_failed;
    std::vector<std::unique_ptr<SdlTexture>> m_made;
    DecodedTextures m_decoded;
};

} // namespace engine::sdl2
