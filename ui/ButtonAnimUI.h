#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui
{
class Button;
}

/// Press animation of a button: grows by `m_ratioScale` percent while pressed (OutExpo) and shrinks
/// back on release (InExpo), 0.15 s each.
class ButtonAnimUI : public engine::Component,
                     public engine::ui::IPointerDownHandler,
                     public engine::ui::IPointerUpHandler
{
public:
    float m_ratioScale = 10.0f;

    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Start() override;

private:
    /// Scales the object the event system has selected (the pressed button).
    engine::Tween ScaleSelected(const engine::Vector3& to, engine::Ease ease);

    engine::Tween m_animUp;
    engine::Tween m_animDown;
    engine::Vector3 m_scaleOrigin = engine::Vector3::one();
    engine::Vector3 m_scaleTarget = engine::Vector3::one();
    engine::ui::Button* mButton = nullptr;
};
