#pragma once

#include "game/MapData.h"

namespace engine
{
class Camera;
}
class RoadManager;

/// The play scene "GamePlay", assembled in code: camera, the road and scenery of the current season.
class GamePlayScene
{
public:
    static constexpr const char* NAME = "GamePlay";

    /// The camera behind the player, looking down the road.
    static engine::Camera* BuildCamera();
    /// The road manager with every season's scenery and dressing; it picks the current season when it
    /// first runs.
    static RoadManager* BuildRoad();
    /// The season record, made when there is none yet (it outlives the scene).
    static MapData* EnsureMapData(MapData::TypeRoad season);
};
