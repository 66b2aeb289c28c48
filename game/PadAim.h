#pragma once

#include <optional>

/// Aiming with a game controller's left stick, as a held finger would: the stick's position across its
/// travel is the aim's position across the road (half-way right aims half-way to the road's right edge).
/// Back at rest, the aim stays where the stick left it. The d-pad steps lane by lane as the arrow keys
/// do (the engine reads it as those keys).
class PadAim
{
public:
    /// Around its rest a stick never sits still: this much of its travel does not aim.
    static constexpr float DEAD_ZONE = 0.25f;

    /// The stick's aim from -1 (the road's left edge) to 1 (its right edge), or nullopt while it rests.
    static std::optional<float> StickAim();
    /// The stick left its rest in this frame.
    static bool Pushed();
    /// The stick is out of its rest.
    static bool Held() { return StickAim().has_value(); }
    /// The stick, as the play hint names it.
    static constexpr const char* PAD_HINT = "OR MOVE THE LEFT STICK / D-PAD";
};
