#pragma once

#include "game/NodeData.h"

#include <string>
#include <vector>

class PoolManager;

/// What a run can need of the pool. Each kind of pooled object stays out for a while after the note it
/// belongs to, so the most that can be out at once is the most notes within that while. The controller
/// grows the pool to it while the song loads, so that nothing is made while the song plays.
class PoolSizing
{
public:
    /// Room for frame steps, a throw let go early and the ball's flight before an enemy's throw-back.
    static constexpr float SLACK = 0.15f;
    /// The longest a break effect stays out: its burst's 0.1 s and the snow's longest-lived particle, 0.7 s.
    static constexpr float EFFECT_LIFETIME = 0.8f;

    struct Use
    {
        std::string key;
        /// How long one object stays out, from its note on.
        float seconds = 0.0f;
        /// Objects one note takes (a player's ball and an enemy's ball share a key).
        int perNote = 1;
        /// Objects on top, not tied to notes (the two bonus texts).
        int extra = 0;
    };

    /// The most notes whose times lie within any span of `seconds` (both ends counted).
    static int MostNotesWithin(const std::vector<NodeData>& notes, float seconds);
    /// The objects of `use` that can be out at once over `notes`.
    static int Need(const std::vector<NodeData>& notes, const Use& use);
    /// Grows the pool to the need of every use whose key it holds.
    static void Grow(PoolManager& pool, const std::vector<NodeData>& notes, const std::vector<Use>& uses);
};
