/*
 * Maps each decoded texture to its owning pointer and its source bytes, keyed by the texture's
 * address.
 */
#include "engine/render/DecodedTextures.h"

namespace engine
{

TextureRef DecodedTextures::Add(std::shared_ptr<Texture> texture, Source source)
{
    if (!texture) return {};
    // The key and the reference are taken before the move below empties `texture`.
    const Texture* key = texture.get();
    TextureRef ref = texture;
    m_entries[key] = Entry{std::move(texture), std::move(source)};
    return ref;
}

bool DecodedTextures::Release(const Texture* texture)
{
    return m_entries.erase(texture) > 0;
}

const DecodedTextures::Source* DecodedTextures::SourceOf(const Texture* texture) const
{
    const auto it = m_entries.find(texture);
    // Points into the map, so it is valid only until that entry is released, replaced or cleared.
    return it == m_entries.end() ? nullptr : &it->second.source;
}

} // namespace engine
