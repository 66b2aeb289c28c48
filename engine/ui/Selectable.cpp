/*
 * Keeps a widget's interactable and pressed flags and turns them into one tint on a weakly held
 * graphic. Setters and pointer handlers change their flag first and then call ApplyTint, which
 * works the colour out afresh from all the flags. Disabling the widget sets the graphic back to
 * white.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/Graphic.h"

namespace engine::ui
{

Selectable::Selectable()
{
    m_target = gameObject()->GetComponent<Graphic>();
}

Graphic* Selectable::targetGraphic() const
{
    return m_target.Get();
}

void Selectable::SetInteractable(bool interactable)
{
    m_interactable = interactable;
    if (!interactable) m_pressed = false;
    ApplyTint();
}

void Selectable::SetTargetGraphic(Graphic* graphic)
{
    // ApplyTint only reaches the current target, so without this the old graphic would keep its
    // last tint.
    if (Graphic* old = m_target.Get()) old->SetTransitionTint(Color::white());
    m_target = graphic;
    ApplyTint();
}

void Selectable::SetGroupsAllowInteraction(bool allow)
{
    if (allow == m_groupsAllowInteraction) return;
    m_groupsAllowInteraction = allow;
    ApplyTint();
}

void Selectable::OnPointerDown(PointerEventData&)
{
    if (!IsInteractable()) return;
    m_pressed = true;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&)
{
    m_pressed = false;
    ApplyTint();
}

void Selectable::OnEnable()
{
    // A graphic added after the widget still becomes its target.
    if (!m_target.Get()) m_target = gameObject()->GetComponent<Graphic>();
    ApplyTint();
}

void Selectable::OnDisable()
{
    m_pressed = false;
    if (Graphic* g = m_target.Get()) g->SetTransitionTint(Color::white());
}

void Selectable::ApplyTint()
{
    Graphic* g = m_target.Get();
    if (!g) return;
    // Disabled is tested before pressed, so it wins when both hold.
    g->SetTransitionTint(!IsInteractable() ? colors.disabledColor
                                           : (m_pressed ? colors.pressedColor : colors.normalColor));
}

} // namespace engine::ui
