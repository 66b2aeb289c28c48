#pragma once

#include "engine/core/WeakRef.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui
{

/// An on/off switch: a click flips `isOn`, shows or hides its check graphic and runs `onValueChanged`.
class Toggle : public Selectable, public IPointerClickHandler
{
public:
    UIEvent<bool> onValueChanged;

    bool isOn() const { return m_isOn; }
    /// Changes the state and tells the listeners when it changed.
    void SetIsOn(bool on);
    /// Changes the state without telling anyone.
    void SetIsOnWithoutNotify(bool on);

    /// The mark shown while on (its object is switched on and off).
    void SetGraphic(GameObject* checkmark);

    void OnPointerClick(PointerEventData& eventData) override;

private:
    void ShowState();

    WeakRef<GameObject> m_checkmark;
    bool m_isOn = true;
};

} // namespace engine::ui
