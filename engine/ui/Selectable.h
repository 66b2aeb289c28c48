#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/math/Color.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui
{

class Graphic;

/// Base of widgets the player operates (buttons, toggles): interactable or not, and a colour tint on
/// its target graphic for the normal, pressed and disabled states. A canvas group above that is not
/// interactable makes it not interactable too.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler
{
public:
    struct ColorBlock
    {
        Color normalColor = Color::white();
        Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
        Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    };

    Selectable();

    ColorBlock colors;
    bool interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    /// Interactable and allowed by the groups above.
    bool IsInteractable() const { return m_interactable && m_groupsAllowInteraction; }
    bool IsPressed() const { return m_pressed; }

    /// The graphic tinted by the states (the object's own graphic unless set).
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

    /// Called by the canvas pass with what the groups above allow.
    void SetGroupsAllowInteraction(bool allow);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void ApplyTint();

private:
    WeakRef<Graphic> m_target;
    bool m_interactable = true;
    bool m_groupsAllowInteraction = true;
    bool m_pressed = false;
};

} // namespace engine::ui
