#pragma once

#include "engine/backends/sdl2/video/SdlTexture.h"
#include "engine/core/Result.h"
#include "engine/render/Font.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
typedef struct _TTF_Font TTF_Font;

namespace engine::sdl2
{

/// A TrueType font through SDL_ttf. Each pixel size has its own face and its glyph pictures packed
/// into atlas textures, rendered the first time a character is asked for. Main thread only; destroy
/// before the renderer.
class SdlFont final : public Font
{
public:
    /// The font shipped with Debian's fonts-dejavu-core.
    static constexpr const char* DEFAULT_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    /// Opens the file once to check it; fails with the reason when it is not a usable font.
    static Result<std::unique_ptr<SdlFont>> Open(SDL_Renderer* renderer, const std::string& path);
    /// Use Open, which checks the file.
    SdlFont(SDL_Renderer* renderer, std::string path) : m_renderer(renderer), m_path(std::move(path)) {}
    ~SdlFont() override;
    SdlFont(const SdlFont&) = delete;
    SdlFont& operator=(const SdlFont&) = delete;

    const Glyph& GetGlyph(char32_t codePoint, int pixelSize) override;
    float Ascent(int pixelSize) const override;
    float Descent(int pixelSize) const override;
    float LineHeight(int pixelSize) const override;

    /// Atlas textures made so far, over all sizes.
    std::size_t atlasCount() const;

private:
    struct Atlas
    {
        std::unique_ptr<SdlTexture> texture;
        int shelfX = 0; // packing: glyphs fill a shelf left to right, shelves go down the texture
        int shelfY = 0;
        int shelfHeight = 0;
    };
    struct Face
    {
        TTF_Font* font = nullptr;
        std::unordered_map<char32_t, Glyph> glyphs;
        std::vector<Atlas> atlases;
    };

    Face& FaceFor(int pixelSize) const;
    Glyph Render(Face& face, char32_t codePoint);

    SDL_Renderer* m_renderer;
    std::string m_path;
    mutable std::unordered_map<int, Face> m_faces;
};

} // namespace engine::sdl2
