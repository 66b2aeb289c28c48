#pragma once

#include <string>

class SnowGamePlayManager;

/// Jumps a playing run forward, a developer's shortcut to the end of a song: the clock and the song move
/// on together, the notes in between are left out (no enemy comes for them, no life is lost), and the run
/// is no longer saved (UnsavedRun).
class RunJump
{
public:
    /// Jumps `seconds` ahead; the answer for the console says what happened or why nothing did.
    static std::string Forward(SnowGamePlayManager& run, double seconds);
};
