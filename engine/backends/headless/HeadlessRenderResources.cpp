/*
 * Makes textures that have a size and no pixels, taking the size from the picture's header or from
 * the caller. Textures loaded by path are cached for the life of this object, while made and
 * decoded ones live until ReleaseTexture. Decoded ones also keep their source bytes, which is what
 * EncodePng gives back.
 */
#include "engine/backends/headless/HeadlessRenderResources.h"

#include "engine/log/EngineLog.h"
#include "engine/render/ImageHeader.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace engine
{

namespace
{
/// A size and nothing to draw.
class HeadlessTexture final : public Texture
{
public:
    HeadlessTexture(int width, int height) : Texture(width, height) {}
};

Result<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail("cannot read the file");
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
} // namespace

HeadlessRenderResources::~HeadlessRenderResources()
{
    // Clears the global pointer only if it still points here, so resources installed later by
    // someone else stay in place.
    if (RenderResources::Get() == this) RenderResources::Set(nullptr);
}

const Texture* HeadlessRenderResources::LoadTexture(const std::string& path)
{
    if (auto it = m_byPath.find(path); it != m_byPath.end()) return it->second.get();
    // A path that failed once is not tried again, so its warning is logged once, even if the file
    // appears later.
    if (m_failed.contains(path)) return nullptr;
    const auto bytes = ReadWholeFile(path);
    // A read failure is carried over into `info`, so one branch below handles both an unreadable
    // file and a bad header.
    const Result<ImageInfo> info = bytes ? ImageHeader::Read(*bytes) : Fail(bytes);
    if (!info)
    {
        EngineLog::Warning("cannot load the picture " + path + ": " + info.ErrorText());
        m_failed.insert(path);
        return nullptr;
    }
    // The map owns the texture through a pointer, so the returned address stays valid when the map
    // grows.
    return (m_byPath[path] = std::make_unique<HeadlessTexture>(info->width, info->height)).get();
}

const Texture* HeadlessRenderResources::CreateTexture(int width, int height, const std::uint8_t*)
{
    if (width <= 0 || height <= 0) return nullptr;
    m_made.push_back(std::make_unique<HeadlessTexture>(width, height));
    return m_made.back().get();
}

Result<TextureRef> HeadlessRenderResources::LoadTextureFromBytes(const std::string& name,
                                                                 std::span<const std::uint8_t> bytes)
{
    const Result<ImageInfo> info = ImageHeader::Read(bytes);
    if (!info) return Fail(name + ": ", info);
    // The bytes are copied, so the caller's buffer need not outlive this call.
    return m_decoded.Add(std::make_shared<HeadlessTexture>(info->width, info->height),
                         {std::vector<std::uint8_t>(bytes.begin(), bytes.end()), info->format});
}

Result<std::vector<std::uint8_t>> HeadlessRenderResources::EncodePng(const Texture* texture)
{
    const DecodedTextures::Source* source = m_decoded.SourceOf(texture);
    if (source == nullptr) return Fail("the texture was not decoded from a picture");
    if (source->format != ImageFormat::Png) return Fail("a JPEG picture cannot be encoded as PNG without a decoder");
    return source->bytes;
}

void HeadlessRenderResources::ReleaseTexture(const Texture* texture)
{
    if (m_decoded.Release(texture)) return;
    // Textures loaded by path are not in this list, so releasing one leaves it cached.
    std::erase_if(m_made, [texture](const std::unique_ptr<Texture>& t) { return t.get() == texture; });
}

} // namespace engine
