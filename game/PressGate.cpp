/*
 * Judges a press when it begins and keeps that verdict until release.
 */
#include "game/PressGate.h"

#include "engine/core/Input.h"
#include "game/KeyboardAim.h"
#include "game/PadAim.h"

void PressGate::Observe(bool covered)
{
    using engine::Input;
    m_covered = covered;
    if (Input::GetMouseButtonDown(0))
        m_pointer = !covered;
    else if (!Input::GetMouseButton(0))
        m_pointer = false;
    // Keys and stick share one flag, so a new press among held ones decides for them all.
    if (KeyboardAim::AnyDown() || PadAim::Pushed())
        m_keys = !covered;
    else if (!KeyboardAim::AnyHeld() && !PadAim::Held())
        m_keys = false;
}
