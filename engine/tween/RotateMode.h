#pragma once

namespace engine
{

/// How a rotation tween given Euler angles turns.
enum class RotateMode
{
    /// Along the shorter arc to the end rotation (never more than 180 degrees).
    Fast,
    /// Through the Euler angles themselves, so that 360 is a full turn.
    FastBeyond360,
};

} // namespace engine
