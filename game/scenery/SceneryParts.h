#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/render/Mesh.h"

#include <memory>

/// Small builders shared by the scenery of every season: low-poly parts merged into figures, and the
/// objects that show them.
namespace scenery
{

using MeshPtr = std::shared_ptr<const engine::Mesh>;

MeshPtr Share(engine::Mesh mesh);
/// A pose that only moves.
inline engine::Pose At(const engine::Vector3& position)
{
    return {position, engine::Quaternion::identity(), engine::Vector3::one()};
}
/// Adds `part` to `into` at a position, Euler turn (degrees) and scale.
void Put(engine::Mesh& into, const engine::Mesh& part, const engine::Vector3& position,
         const engine::Vector3& euler = {}, const engine::Vector3& scale = engine::Vector3::one());

/// A child "Model" of `root` at `local` that draws `mesh`.
engine::GameObject* AddModel(engine::GameObject& root, MeshPtr mesh, const engine::Vector3& local = {},
                             int sortingLayer = 0, const char* name = "Model");

/// A conifer of three tiers, its base at the origin; `cap` tops each tier (snow) unless clear.
engine::Mesh PineTree(const engine::Color& needles, const engine::Color& cap, float height);
/// A broadleaf tree with a round crown of facets.
engine::Mesh RoundTree(const engine::Color& crown, const engine::Color& crownLight, float height);
/// A lumpy stone, base at the origin.
engine::Mesh Rock(const engine::Color& color, float size);
/// A spectator about one unit tall (the figures are scaled up to their rest scale in the scene): body,
/// head, arms raised, a hat.
engine::Mesh Spectator(const engine::Color& coat, const engine::Color& hat, const engine::Color& skin);
/// A row of distant hills or peaks on the horizon, `count` cones along x between -halfWidth and
/// +halfWidth; `cap` tops them unless clear.
engine::Mesh HorizonRange(int count, float halfWidth, float height, const engine::Color& body, const engine::Color& cap,
                          unsigned seed);

} // namespace scenery
