#pragma once

#include "engine/core/Prefab.h"
#include "game/MapData.h"
#include "game/pool/TypePool.h"

#include <functional>
#include <vector>

/// What the actors bring to the play scene: the pool's enemy, ball and effect templates, the player's figure
/// of a season (a template whose root carries a `SnowPlayerScript`) and the aim marker. It stands apart from
/// `GamePlayScene` so that the actors' templates can name it without depending on the scene.
struct SceneActors
{
    std::vector<TypePool> pool;
    std::function<engine::Prefab(MapData::TypeRoad)> figure;
    engine::Prefab aimMarker;
};
