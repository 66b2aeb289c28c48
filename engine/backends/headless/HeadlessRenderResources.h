#pragma once

#include "engine/render/DecodedTextures.h"
#include "engine/render/RenderResources.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine
{

/// Render resources for runs without a window: pictures are read only as far as their headers, so
/// every texture has its true size and draws nothing; there are no fonts (texts use the UI's fallback
/// metrics). Bad or oversized data is refused as the desktop backend refuses it. Not installed by the
/// headless backend: a program or test that wants it calls `RenderResources::Set`. Main thread only.
class HeadlessRenderResources final : public IRenderResources
{
public:
    ~HeadlessRenderResources() override;

    const Texture* LoadTexture(const std::string& path) override;
    const Texture* CreateTexture(int width, int height, const std::uint8_t* rgba) override;
    Result<TextureRef> LoadTextureFromBytes(const std::string& name, std::span<const std::uint8_t> bytes) override;
    /// PNG bytes only for a texture decoded from a PNG (they are its encoding); without a decoder a
    /// JPEG cannot be turned into one.
    Result<std::vector<std::uint8_t>> EncodePng(const Texture* texture) override;
    void ReleaseTexture(const Texture* texture) override;
    Font* DefaultFont() override { return nullptr; }
    Font* LoadFont(const std::string&) override { return nullptr; }

    /// Textures made by CreateTexture or LoadTextureFromBytes and not yet released.
    std::size_t LiveTextures() const { return m_made.size() + m_decoded.size(); }

private:
    std::unordered_map<std::string, std::unique_ptr<Texture>> m_byPath;
    std::unordered_set<std::string> m_failed;
    std::vector<std::unique_ptr<Texture>> m_made;
    DecodedTextures m_decoded;
};

} // namespace engine
