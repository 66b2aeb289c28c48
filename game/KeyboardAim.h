#pragma once

#include "engine/core/KeyCode.h"

/// Aiming from the keyboard as a held finger would: Left/Right arrows and A/D move the aim while held and
/// leave it where it is when released. The aim moves from one lane to the other in LANE_CHANGE_SECONDS, so
/// a lane change fits between two throws the chart puts 0.3 s apart.
class KeyboardAim
{
public:
    /// The landing point's x where a ball meets an enemy of either lane on the throw line.
    static constexpr float LANE_AIM_X = 2.14f;
    static constexpr float LANE_CHANGE_SECONDS = 0.15f;
    /// Aim speed in landing-point units per second.
    static constexpr float SPEED = 2.0f * LANE_AIM_X / LANE_CHANGE_SECONDS;

    /// -1 while only a left key is held, +1 for a right key, 0 for none or both.
    static int Direction();
    /// Whether an aim key went down in this frame or is held (the run's first touch).
    static bool AnyHeld();
    /// Whether an aim key went down in this frame.
    static bool AnyDown();
    /// The aim's screen x after `seconds` of holding `direction`: `aimLimitX` landing units are `radius`
    /// pixels, and the aim stays within `radius` of the player's screen x.
    static float Step(float touchX, float playerX, float radius, float aimLimitX, int direction, float seconds);
};
