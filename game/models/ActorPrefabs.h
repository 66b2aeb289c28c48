#pragma once

#include "engine/core/Prefab.h"
#include "game/MapData.h"
#include "game/SceneActors.h"
#include "game/pool/TypePool.h"

#include <vector>

namespace engine
{
class GameObject;
}

/// The templates of the play scene's actors, ready for the object pool: enemies with their skins, the
/// balls with their trails, the break effects, and the player figures and the aim marker that the scene
/// places itself. Every copy shares the meshes and animator controllers of its kind.
class ActorPrefabs
{
public:
    /// "EnemyWinter": kids in parkas with bobble hats, Christmas hats and reindeer antlers.
    static engine::Prefab EnemyWinter();
    /// "EnemySummer": kids in t-shirts and shorts with caps, sun hats and bandanas.
    static engine::Prefab EnemySummer();
    /// "SnowBall" and "WaterBall".
    static engine::Prefab SnowBall();
    static engine::Prefab WaterBall();
    /// "SnowBreakEff" (snow puffs) and "WaterBreakEff" (a splash); each returns to the pool once its
    /// particles are gone.
    static engine::Prefab SnowBreakEff();
    static engine::Prefab WaterBreakEff();
    /// The player's figure of a season, "Player" + season name, with its `SnowPlayerScript`: the winter
    /// kid in a parka and bobble hat, the summer kid in shorts and a cap; spring and autumn are variants.
    static engine::Prefab Player(MapData::TypeRoad season);
    /// The aim marker: a flat ring on the road.
    static engine::Prefab AimMarker();

    /// The pool configuration of every actor key, with sizes that cover a dense song.
    static std::vector<TypePool> PoolTypes();
    /// Everything above, as the play scene takes it.
    static SceneActors ForScene();
};
