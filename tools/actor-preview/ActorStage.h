#pragma once

#include "game/MapData.h"

/// Builds a stage with every actor of a season: the player throwing, enemies in each skin running,
/// throwing and falling, both balls, the aim marker and a break effect that bursts again and again.
void BuildActorStage(MapData::TypeRoad season);
/// The play scene itself with these actors (road, scenery, HUD), with enemies placed on the road.
void BuildActorsInScene(MapData::TypeRoad season);
