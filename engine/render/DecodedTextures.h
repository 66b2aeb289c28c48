#pragma once

#include "engine/render/ImageHeader.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine
{

/// The textures a backend decoded from bytes, each kept with the bytes it came from so that it can be
/// written out again as a PNG. Owns them until Release or Clear and hands out references that empty
/// then. Main thread only.
class DecodedTextures
{
public:
    struct Source
    {
        std::vector<std::uint8_t> bytes;
        ImageFormat format = ImageFormat::Png;
    };

    TextureRef Add(std::shared_ptr<Texture> texture, Source source);
    /// Frees the texture if it was decoded here; false otherwise.
    bool Release(const Texture* texture);
    void Clear() { m_entries.clear(); }
    /// The bytes a texture was decoded from; nullptr for textures made elsewhere.
    const Source* SourceOf(const Texture* texture) const;
    std::size_t size() const { return m_entries.size(); }

private:
    struct Entry
    {
        std::shared_ptr<Texture> texture;
        Source source;
    };
    std::unordered_map<const Texture*, Entry> m_entries;
};

} // namespace engine
