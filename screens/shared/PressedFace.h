#pragma once

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

#include <memory>
#include <string>

namespace engine::ui
{
class Image;
class Sprite;
} // namespace engine::ui

/// Pressed feedback of a button: while the finger is down the face shows its pressed picture (when
/// the artwork has one) and the button dips to 94 %; it springs back on release. The dip leaves the touch
/// area where it was: the margin that took the press also takes its release.
class PressedFace : public engine::Component,
                    public engine::ui::IPointerDownHandler,
                    public engine::ui::IPointerUpHandler
{
public:
    PressedFace(engine::ui::Image* face, const std::string& pressedSprite);
    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    void Release();
    /// Grows or restores the touch margins so that the dipped button's touch area stays the same.
    void KeepTouchArea(bool dipped);
    engine::ui::Image* m_face;
    float m_radii[4] = {};
    std::shared_ptr<const engine::ui::Sprite> m_pressed;
    bool m_down = false;
};
