/*
 * Holds an on/off flag and mirrors it onto a weakly held checkmark object, with clicks passing
 * through the same setter as code.
 */
#include "engine/ui/Toggle.h"

namespace engine::ui
{

void Toggle::SetIsOn(bool on)
{
    if (on == m_isOn) return;
    SetIsOnWithoutNotify(on);
    // Comes last because a listener may destroy this toggle.
    onValueChanged.Invoke(m_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on)
{
    m_isOn = on;
    ShowState();
}

void Toggle::SetGraphic(GameObject* checkmark)
{
    m_checkmark = checkmark;
    ShowState();
}

void Toggle::OnPointerClick(PointerEventData&)
{
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!m_isOn);
}

void Toggle::ShowState()
{
    if (GameObject* mark = m_checkmark.Get()) mark->SetActive(m_isOn);
}

} // namespace engine::ui
