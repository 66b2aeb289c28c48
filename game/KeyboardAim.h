#pragma once

#include "engine/core/KeyCode.h"

/// Aiming from the keyboard, lane by lane: a press of Right or D puts the aim on the right-hand lane of the
/// road, Left or A on the left-hand one, where a finger's best aim at an enemy of that lane lands. Holding
/// the key keeps the aim on its lane; letting go leaves it there.
class KeyboardAim
{
public:
    /// The side whose key went down in this frame: -1 left, +1 right, 0 none (or both at once).
    static int PressedSide();
    /// Whether an aim key is held or went down in this frame.
    static bool AnyHeld();
    /// Whether an aim key went down in this frame.
    static bool AnyDown();
    /// The keys, as the play hint names them.
    static constexpr const char* KEYS_HINT = "OR PRESS \u2190 \u2192 / A D";
};
