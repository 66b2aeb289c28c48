#pragma once

#include <cstdint>
#include <string>

namespace engine
{

class Font;
class Texture;

/// Pictures and fonts of the backend that draws, for the UI and the world. Headless there is none
/// (`RenderResources::Get()` is nullptr) and drawing code skips what needs them.
class IRenderResources
{
public:
    virtual ~IRenderResources() = default;
    /// The picture in a file (PNG, JPEG), loaded once; nullptr when it cannot be read (logged once).
    virtual const Texture* LoadTexture(const std::string& path) = 0;
    /// A texture from 8-bit RGBA pixels, rows top to bottom; it stays until released.
    virtual const Texture* CreateTexture(int width, int height, const std::uint8_t* rgba) = 0;
    /// Frees a texture made by CreateTexture (loaded pictures stay cached); others are ignored.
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
