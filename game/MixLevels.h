#pragma once

/// The levels the game's sounds play at before the player's volumes: the song peaks near 0.75 of full
/// scale and effects come on top of it, so each has headroom, and the mixer's limiter stays a safety
/// for rare peaks instead of shaping the sound of every second.
struct MixLevels
{
    static constexpr float MUSIC = 0.7f;
    static constexpr float EFFECTS = 0.5f;
};
