#pragma once

namespace engine
{

/// How a tween with several loops starts its next loop.
enum class LoopType
{
    /// Jumps back to the start value.
    Restart,
    /// Plays backwards to the start value, then forwards again.
    Yoyo,
    /// Goes on from the end value by the same change each loop.
    Incremental,
};

} // namespace engine
