#pragma once

#include "engine/core/Result.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine
{

class Font;

/// Pictures and fonts of the backend that draws, for the UI and the world. Headless there is none
/// (`RenderResources::Get()` is nullptr) and drawing code skips what needs them, unless the program
/// sets up `HeadlessRenderResources` (pictures with their sizes that draw nothing).
class IRenderResources
{
public:
    virtual ~IRenderResources() = default;
    /// The picture in a file (PNG, JPEG), loaded once; nullptr when it cannot be read (logged once).
    virtual const Texture* LoadTexture(const std::string& path) = 0;
    /// A texture from 8-bit RGBA pixels, rows top to bottom; it stays until released.
    virtual const Texture* CreateTexture(int width, int height, const std::uint8_t* rgba) = 0;
    /// A picture from PNG or JPEG bytes (a download, say); `name` only labels it in messages, which
    /// begin with it. Bad, truncated or oversized data (beyond ImageHeader::MAX_SIDE) fails with the
    /// reason. The texture stays until released; the reference empties then.
    virtual Result<TextureRef> LoadTextureFromBytes(const std::string& name, std::span<const std::uint8_t> bytes) = 0;
    /// A texture made by LoadTextureFromBytes as PNG bytes; fails, with the reason, for other textures
    /// or when it cannot be encoded.
    virtual Result<std::vector<std::uint8_t>> EncodePng(const Texture* texture) = 0;
    /// Frees a texture made by CreateTexture or LoadTextureFromBytes (loaded pictures stay cached);
    /// others are ignored.
    virtual void ReleaseTexture(const Texture* texture) = 0;
    /// The game's text face, or nullptr when none could be opened.
    virtual Font* DefaultFont() = 0;
    /// A TrueType font file (another weight, say), opened once; nullptr when it cannot be (logged once).
    virtual Font* LoadFont(const std::string& path) = 0;
};

/// Where game code finds the running backend's resources.
class RenderResources
{
public:
    static IRenderResources* Get() { return s_resources; }
    /// Set by the backend while its window is open.
    static void Set(IRenderResources* resources) { s_resources = resources; }

private:
    static inline IRenderResources* s_resources = nullptr;
};

} // namespace engine
