#include "engine/backends/sdl2/video/SdlFont.h"

#include "engine/log/EngineLog.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>

namespace engine::sdl2
{

namespace
{
/// Room for a few dozen glyphs of any size the game uses: small texts share one 512 atlas, a big
/// score number gets a bigger one.
int AtlasSizeFor(int cellHeight)
{
    return cellHeight <= 64 ? 512 : cellHeight <= 160 ? 1024 : 2048;
}
constexpr int PADDING = 1; // keeps neighbours from bleeding into each other when filtered
constexpr int MIN_SIZE = 1;
constexpr int MAX_SIZE = 400; // a cell of about 470 pixels, which still fits its atlas four times

bool EnsureTtf()
{
    return TTF_WasInit() > 0 || TTF_Init() == 0;
}
} // namespace

Result<std::unique_ptr<SdlFont>> SdlFont::Open(SDL_Renderer* renderer, const std::string& path)
{
    if (!EnsureTtf()) return Fail(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    TTF_Font* probe = TTF_OpenFont(path.c_str(), 16);
    if (probe == nullptr) return Fail("cannot open the font " + path + ": " + TTF_GetError());
    auto font = std::make_unique<SdlFont>(renderer, path);
    font->m_faces[16].font = probe;
    return font;
}

SdlFont::~SdlFont()
{
    for (auto& [size, face] : m_faces)
        if (face.font != nullptr) TTF_CloseFont(face.font);
}

SdlFont::Face& SdlFont::FaceFor(int pixelSize) const
{
    pixelSize = std::clamp(pixelSize, MIN_SIZE, MAX_SIZE);
    Face& face = m_faces[pixelSize];
    if (face.font == nullptr)
    {
        face.font = TTF_OpenFont(m_path.c_str(), pixelSize);
        // The file opened before; failing now means memory ran out. Fall back to any open size.
        if (face.font == nullptr) EngineLog::Error(std::string("cannot open a font size: ") + TTF_GetError());
    }
    return face;
}

float SdlFont::Ascent(int pixelSize) const
{
    Face& face = FaceFor(pixelSize);
    return face.font ? static_cast<float>(TTF_FontAscent(face.font)) : static_cast<float>(pixelSize) * 0.8f;
}

float SdlFont::Descent(int pixelSize) const
{
    Face& face = FaceFor(pixelSize);
    return face.font ? static_cast<float>(-TTF_FontDescent(face.font)) : static_cast<float>(pixelSize) * 0.2f;
}

float SdlFont::LineHeight(int pixelSize) const
{
    Face& face = FaceFor(pixelSize);
    return face.font ? static_cast<float>(TTF_FontLineSkip(face.font)) : static_cast<float>(pixelSize) * 1.2f;
}

const Glyph& SdlFont::GetGlyph(char32_t codePoint, int pixelSize)
{
    Face& face = FaceFor(pixelSize);
    if (auto it = face.glyphs.find(codePoint); it != face.glyphs.end()) return it->second;
    Glyph glyph;
    if (face.font != nullptr)
    {
        char32_t shown = codePoint;
        if (!TTF_GlyphIsProvided32(face.font, shown)) shown = TTF_GlyphIsProvided32(face.font, 0xFFFD) ? 0xFFFD : U'?';
        glyph = Render(face, shown);
    }
    return face.glyphs.emplace(codePoint, glyph).first->second;
}

Glyph SdlFont::Render(Face& face, char32_t codePoint)
{
    Glyph glyph;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(face.font, codePoint, &minX, &maxX, &minY, &maxY, &advance) != 0) return glyph;
    glyph.advance = static_cast<float>(advance);
    if (maxX <= minX || maxY <= minY) return glyph; // a blank: advance only

    SDL_Surface* surface = TTF_RenderGlyph32_Blended(face.font, codePoint, SDL_Color{255, 255, 255, 255});
    if (surface == nullptr) return glyph;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (argb == nullptr) return glyph;
    const int atlasSize = AtlasSizeFor(TTF_FontHeight(face.font));
    const int w = std::min(argb->w, atlasSize - 2 * PADDING);
    const int h = std::min(argb->h, atlasSize - 2 * PADDING);

    // Find room: the current shelf, a new shelf, or a new atlas.
    if (face.atlases.empty() || face.atlases.back().shelfX + w + PADDING > atlasSize)
    {
        if (!face.atlases.empty())
        {
            Atlas& a = face.atlases.back();
            a.shelfY += a.shelfHeight + PADDING;
            a.shelfX = PADDING;
            a.shelfHeight = 0;
        }
    }
    if (face.atlases.empty() || face.atlases.back().shelfY + h + PADDING > atlasSize)
    {
        SDL_Texture* t =
            SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, atlasSize, atlasSize);
        if (t == nullptr)
        {
            SDL_FreeSurface(argb);
            return glyph;
        }
        // Start fully transparent: a new texture's content is undefined.
        std::vector<std::uint32_t> clear(static_cast<std::size_t>(atlasSize) * atlasSize, 0u);
        SDL_UpdateTexture(t, nullptr, clear.data(), atlasSize * 4);
        face.atlases.push_back({std::make_unique<SdlTexture>(t, atlasSize, atlasSize), PADDING, PADDING, 0});
    }
    Atlas& atlas = face.atlases.back();
    const SDL_Rect place{atlas.shelfX, atlas.shelfY, w, h};
    SDL_UpdateTexture(atlas.texture->handle(), &place, argb->pixels, argb->pitch);
    SDL_FreeSurface(argb);
    atlas.shelfX += w + PADDING;
    atlas.shelfHeight = std::max(atlas.shelfHeight, h);

    // The picture is the glyph's whole cell: its top edge is the font's ascent above the baseline.
    const float ascent = static_cast<float>(TTF_FontAscent(face.font));
    glyph.texture = atlas.texture.get();
    glyph.box = {0.0f, ascent - static_cast<float>(h), static_cast<float>(w), static_cast<float>(h)};
    // Texture coordinates have v up: the picture's bottom row is its highest pixel row.
    const float inv = 1.0f / static_cast<float>(atlasSize);
    glyph.uv = {static_cast<float>(place.x) * inv, 1.0f - static_cast<float>(place.y + h) * inv,
                static_cast<float>(w) * inv, static_cast<float>(h) * inv};
    return glyph;
}

std::size_t SdlFont::atlasCount() const
{
    std::size_t n = 0;
    for (const auto& [size, face] : m_faces) n += face.atlases.size();
    return n;
}

} // namespace engine::sdl2
