/*
 * Turns picture names into shared sprites and finds the texture and texture coordinates for each.
 * The first lookup reads the manifest into a registry, and later lookups are answered from there
 * until a reset. A sprite from the manifest holds just a path and sizes, and its texture is
 * fetched when first asked for, while one made over a run-time texture watches that texture
 * without owning it.
 */
#include "engine/ui/Sprite.h"

#include "engine/core/EngineProcessState.h"
#include "engine/log/EngineLog.h"
#include "engine/render/RenderResources.h"
#include "engine/render/Texture.h"
#include "engine/storage/AssetFolder.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

namespace engine::ui
{

Sprite::Sprite(std::string name, std::string path, Vector2 textureSize, SliceBorder border, bool tint)
    : m_name(std::move(name)), m_path(std::move(path)), m_textureSize(textureSize),
      m_rect(0, 0, textureSize.x, textureSize.y), m_border(border), m_tint(tint)
{
}

std::shared_ptr<const Sprite> Sprite::WithBorder(const Sprite& from, const SliceBorder& border)
{
    // The copy also takes over the texture cached so far, so a picture already loaded is not
    // requested again for the new border.
    auto sprite = std::make_shared<Sprite>(from);
    sprite->m_border = border;
    return sprite;
}

std::shared_ptr<const Sprite> Sprite::Create(std::string name, const TextureRef& texture, const Rect& rect,
                                             Vector2 pivot)
{
    const std::shared_ptr<const Texture> live = texture.lock();
    // A texture that is already gone has no size to read, so the rectangle's own size stands in.
    const Vector2 size = live ? Vector2{static_cast<float>(live->width()), static_cast<float>(live->height())}
                              : Vector2{rect.width, rect.height};
    auto sprite = std::make_shared<Sprite>(std::move(name), std::string(), size);
    sprite->m_rect = rect;
    sprite->m_pivot = pivot;
    sprite->m_ownTexture = true;
    sprite->m_runtimeTexture = texture;
    return sprite;
}

const Texture* Sprite::texture() const
{
    // The owner of a run-time texture keeps it alive; the sprite only watches whether it is still there.
    if (m_ownTexture) return m_runtimeTexture.lock().get();
    IRenderResources* resources = RenderResources::Get();
    // The cached pointer belongs to one backend, so a change of backend loads anew. A failed load
    // is cached as null too and is not retried while the backend stays the same.
    if (resources != m_loadedBy)
    {
        m_loadedBy = resources;
        m_texture = resources ? resources->LoadTexture(m_path) : nullptr;
    }
    return m_texture;
}

Rect Sprite::uv() const
{
    // Manifest entries without a width or height have size 0; they show the whole texture instead
    // of dividing by zero.
    if (m_textureSize.x <= 0 || m_textureSize.y <= 0) return {0, 0, 1, 1};
    // For example, the rectangle (64, 32, 128, 64) in a 256 x 128 texture gives (0.25, 0.25, 0.5,
    // 0.5).
    return {m_rect.x / m_textureSize.x, m_rect.y / m_textureSize.y, m_rect.width / m_textureSize.x,
            m_rect.height / m_textureSize.y};
}

namespace
{
struct Registry
{
    bool loaded = false;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites;
    std::set<std::string, std::less<>> missing;
};

Registry& TheRegistry()
{
    static Registry& registry = ModuleState().Hold<Registry>();
    return registry;
}

float Number(const nlohmann::json& object, const char* key)
{
    const auto it = object.find(key);
    return it != object.end() && it->is_number() ? it->get<float>() : 0.0f;
}

void LoadManifest(Registry& registry)
{
    // Set before reading, so a missing or malformed manifest is reported once and not read again
    // on every lookup.
    registry.loaded = true;
    const std::string folder = engine::AssetFolder::Get() + "/ui";
    std::ifstream in(folder + "/manifest.json");
    if (!in)
    {
        EngineLog::Error("no UI pictures: cannot read " + folder + "/manifest.json");
        return;
    }
    // With exceptions off, a syntax error yields a discarded value, which fails the object check
    // below.
    const nlohmann::json manifest = nlohmann::json::parse(in, nullptr, false);
    if (!manifest.is_object() || !manifest.contains("pictures") || !manifest["pictures"].is_array())
    {
        EngineLog::Error("no UI pictures: " + folder + "/manifest.json is not a picture manifest");
        return;
    }
    for (const auto& picture : manifest["pictures"])
    {
        if (!picture.is_object() || !picture.contains("file") || !picture["file"].is_string()) continue;
        const std::string file = picture["file"].get<std::string>();
        // Only plain file names: the manifest must not reach outside the picture folder.
        if (file.find('/') != std::string::npos || file.find("..") != std::string::npos) continue;
        SliceBorder border;
        if (const auto b = picture.find("border"); b != picture.end() && b->is_object())
            border = {Number(*b, "left"), Number(*b, "bottom"), Number(*b, "right"), Number(*b, "top")};
        const bool tint = picture.value("tint", false);
        // Only the last extension is cut: "panel.big.png" becomes "ui/panel.big".
        const std::string stem = file.substr(0, file.rfind('.'));
        const std::string name = "ui/" + stem;
        // Files that differ only in extension share a name, and the later entry replaces the
        // earlier.
        registry.sprites[name] = std::make_shared<Sprite>(
            name, folder + "/" + file, Vector2{Number(picture, "width"), Number(picture, "height")}, border, tint);
    }
}
} // namespace

std::shared_ptr<const Sprite> Sprites::Get(const std::string& name)
{
    Registry& registry = TheRegistry();
    if (!registry.loaded) LoadManifest(registry);
    if (const auto it = registry.sprites.find(name); it != registry.sprites.end()) return it->second;
    // The insert succeeds only the first time a name is missed, which keeps repeated lookups from
    // flooding the log.
    if (registry.missing.insert(name).second) EngineLog::Error("no UI picture named \"" + name + "\"");
    return nullptr;
}

void Sprites::Reset()
{
    // Clears the loaded flag and the missing names too, so the next lookup reads the manifest
    // again. Sprites still held elsewhere live on.
    TheRegistry() = Registry{};
}

} // namespace engine::ui
