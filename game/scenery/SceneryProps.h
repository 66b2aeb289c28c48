#pragma once

#include "engine/core/Prefab.h"
#include "engine/math/Color.h"
#include "game/scenery/SceneryParts.h"

#include <string>

/// The prop templates every season shares: edge props, spectator crowds and pooled scenery.
namespace scenery
{

/// Edge props spawn with their root two units up; their models stand on the ground below it.
inline constexpr engine::Vector3 ON_GROUND{0.0f, -2.0f, 0.0f};

/// A cheap variation for the templates' builders, so that the copies of a prop differ a little; the
/// same sequence every run.
float Vary(float min, float max);

/// An edge prop, stored inactive so that its copies start free; each copy gets a scale between the two
/// values and, with `spin`, a random turn.
engine::Prefab EdgeProp(std::string name, MeshPtr mesh, float minScale = 1.0f, float maxScale = 1.0f, bool spin = true);
/// Five spectators on a mound of `stand` colour, who hop now and then; `warm` gives them sun hats.
engine::Prefab CrowdPrefab(std::string name, const engine::Color& stand, bool warm);
/// A road segment: its surface on the ground layer, the markings just above it, and what lines its edges
/// (snow banks) above those, when given.
engine::Prefab RoadSegmentPrefab(std::string name, MeshPtr surface, MeshPtr marks, MeshPtr edges = nullptr);
/// A child of `root` whose pattern (`tile`, repeating every 40 units along +z) scrolls with the road.
void AddScrollingPattern(engine::GameObject& root, const char* name, MeshPtr tile, int sortingLayer);
/// Scenery further out, stored inactive, placed at `x` from the centre line on the allowed sides.
engine::Prefab PooledScenery(std::string name, MeshPtr mesh, float x, bool right, bool left);

} // namespace scenery
