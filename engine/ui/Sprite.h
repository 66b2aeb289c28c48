#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace engine
{
class IRenderResources;
} // namespace engine

namespace engine::ui
{

/// A picture for images: a file (or part of one, `rect` in pixels from the bottom-left), its size and
/// its nine-slice border. The texture is loaded through the drawing backend the first time it is drawn;
/// headless there is none, yet the size and border are known, so layout works without a window.
class Sprite
{
public:
    Sprite(std::string name, std::string path, Vector2 textureSize, SliceBorder border = {}, bool tint = false);

    /// A sprite over the same picture and rectangle with another border (how borders are set from code).
    static std::shared_ptr<const Sprite> WithBorder(const Sprite& from, const SliceBorder& border);
    /// A sprite over part of a texture made at run time (a downloaded picture): `rect` in the texture's
    /// pixels from the bottom-left, `pivot` 0..1 across it. It is destroyed once the texture is released.
    static std::shared_ptr<const Sprite> Create(std::string name, const TextureRef& texture, const Rect& rect,
                                                Vector2 pivot);

    const std::string& name() const { return m_name; }
    const std::string& path() const { return m_path; }
    /// The part of the texture it shows, in pixels.
    const Rect& rect() const { return m_rect; }
    const Vector2& textureSize() const { return m_textureSize; }
    const SliceBorder& border() const { return m_border; }
    bool hasBorder() const { return m_border.left + m_border.right + m_border.top + m_border.bottom > 0.0f; }
    /// The picture is white-ish and meant to be coloured by the image.
    bool tintable() const { return m_tint; }
    /// The point it is placed by, 0..1 across `rect` (the centre unless made otherwise).
    const Vector2& pivot() const { return m_pivot; }
    /// A sprite made over a run-time texture whose texture was released since.
    bool IsDestroyed() const { return m_ownTexture && m_runtimeTexture.expired(); }
    float pixelsPerUnit = 100.0f;

    /// The texture of the running backend, or nullptr headless or when the file cannot be read.
    const Texture* texture() const;
    /// `rect` in texture coordinates (0..1, v up).
    Rect uv() const;

private:
    std::string m_name;
    std::string m_path;
    Vector2 m_textureSize;
    Rect m_rect;
    SliceBorder m_border;
    bool m_tint;
    Vector2 m_pivot{0.5f, 0.5f};
    bool m_ownTexture = false; // made over a run-time texture instead of a file
    TextureRef m_runtimeTexture;
    mutable const Texture* m_texture = nullptr;
    mutable const IRenderResources* m_loadedBy = nullptr; // the backend the texture belongs to
};

/// The UI pictures by asset name ("ui/button_green"), read from `assets/ui/manifest.json` (sizes,
/// borders, tint flags) on first use.
class Sprites
{
public:
    /// Shared: the registry keeps every sprite and each image that shows one holds it too.
    static std::shared_ptr<const Sprite> Get(const std::string& name);
    /// Forgets the loaded manifest (tests that point the asset folder elsewhere).
    static void Reset();
};

} // namespace engine::ui
