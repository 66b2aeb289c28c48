#pragma once

#include "game/MapData.h"

/// Builds a stage with every actor of a season: the player throwing, enemies in each skin running,
/// throwing and falling, both balls, the aim marker and a break effect that bursts again and again.
void BuildActorStage(MapData::TypeRoad season);
