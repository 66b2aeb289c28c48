#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

#include <memory>

namespace engine::ui
{

/// A sprite (or a plain colour without one) drawn over the widget's rectangle: stretched (Simple), with
/// fixed borders (Sliced, the sprite's nine-slice border), or partly (Filled, by `fillAmount`).
class Image : public Graphic
{
public:
    enum class Type
    {
        Simple,
        Sliced,
        Filled
    };
    enum class FillMethod
    {
        Horizontal, ///< from the left (origin 0) or the right (1)
        Vertical,   ///< from the bottom (origin 0) or the top (1)
        Radial360   ///< a pie from the top, clockwise unless `fillClockwise` is false
    };

    Image() = default;
    explicit Image(std::shared_ptr<const Sprite> sprite, Type type = Type::Simple);

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;

    const std::shared_ptr<const Sprite>& sprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { m_sprite = std::move(sprite); }
    /// By asset name ("ui/button_green"); an unknown name clears the sprite (logged once).
    void SetSprite(const std::string& name) { m_sprite = Sprites::Get(name); }
    /// Shown in place of `sprite` while set.
    const std::shared_ptr<const Sprite>& overrideSprite() const { return m_override; }
    void SetOverrideSprite(std::shared_ptr<const Sprite> sprite) { m_override = std::move(sprite); }
    const Sprite* activeSprite() const { return m_override ? m_override.get() : m_sprite.get(); }

    float fillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount);

    /// Makes the rectangle the sprite's size in pixels.
    void SetNativeSize();

    float PreferredWidth() const override;
    float PreferredHeight() const override;
    void Draw(const GraphicDrawContext& context) override;

private:
    void DrawQuad(const GraphicDrawContext& context, const Texture* texture, const Rect& local, const Rect& uv,
                  const Color& color) const;
    /// A picture that covers the whole drawing area also fills the bars of a wider window.
    void ExtendToSides(const GraphicDrawContext& context, const Texture* texture, const Rect& local, const Rect& uv,
                       const Color& color) const;
    void DrawRadial(const GraphicDrawContext& context, const Texture* texture, const Rect& local, const Rect& uv,
                    const Color& color) const;

    std::shared_ptr<const Sprite> m_sprite;
    std::shared_ptr<const Sprite> m_override;
    float m_fillAmount = 1.0f;
};

} // namespace engine::ui
