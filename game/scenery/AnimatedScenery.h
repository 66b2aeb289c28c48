#pragma once

#include "engine/core/Prefab.h"
#include "engine/math/Vector3.h"

#include <string>

/// The scenery that celebrates a bonus, each placed once at `pos`: reindeer (or deer) that leap, a ship
/// that sails and rocks, a whale that jumps, and confetti over the road.
namespace scenery
{

engine::Prefab ReindeerPrefab(std::string name, const engine::Vector3& pos, bool autumn);
engine::Prefab ShipPrefab(std::string name, const engine::Vector3& pos, bool spring);
engine::Prefab WhalePrefab(std::string name, const engine::Vector3& pos);
engine::Prefab ConfettiPrefab(std::string name, const engine::Vector3& pos);

} // namespace scenery
