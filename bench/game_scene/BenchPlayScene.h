#pragma once

#include "game/MapData.h"

/// The play scene at its busiest for timing: the whole "GamePlay" scene of a season with the game's own
/// actors, 40 enemies on the road (kept at 40 as they leave it) and the scenery's props all spawned.
class BenchPlayScene
{
public:
    static constexpr int ENEMIES = 40;

    /// Builds the scene into the active scene.
    static void Build(MapData::TypeRoad season);
    /// Lets the props come down the road and fills the road with enemies; call between frames.
    static void KeepEnemies();
};
