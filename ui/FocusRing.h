#pragma once

#include "engine/core/WeakRef.h"

namespace engine
{
class GameObject;
namespace ui
{
class Button;
}
} // namespace engine

/// The focus drawn around a button: a light ring inside a dark one, so that one of the two stands out from
/// whatever face lies behind it (white or near black on any colour reads at 4.5:1 or more). A child of the
/// button, so it follows the button's place, scale and fade; it takes no touches.
class FocusRing
{
public:
    /// How far the ring reaches out of the button's rectangle, in the button's units.
    static constexpr float OUTSET = 12.0f;

    /// Rings `button`, or nobody with nullptr.
    void Follow(engine::ui::Button* button);
    /// The ring's object, or nullptr while none is drawn.
    engine::GameObject* Ring() const { return m_ring.Get(); }

private:
    engine::WeakRef<engine::GameObject> m_ring;
    engine::WeakRef<engine::GameObject> m_on;
};
