#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/RandomSeed.h"
#include "engine/math/Vector3.h"
#include "foundation/TSingleton.h"
#include "game/MapData.h"
#include "game/scenery/Enviroment.h"

#include <cstdint>
#include <random>
#include <vector>

namespace engine
{
class GameObject;
}

/// The endless road of the play scene: a ring of eight segments and pooled props on both edges, all
/// scrolling towards the player at the road speed, for the season of the current map. Placed scenery
/// celebrates a bonus (`WowsEff`).
class RoadManager : public TSingleton<RoadManager>
{
public:
    /// Segments are laid this far apart along z.
    static constexpr float SEGMENT_LENGTH = 82.0f;
    static constexpr int SEGMENT_COUNT = 8;
    /// A prop further towards the player than this (world z) is done and free again.
    static constexpr float PROP_END_Z = -20.0f;
    /// Where edge props and pooled scenery come in.
    static constexpr engine::Vector3 RIGHT_PROP_SPAWN{9.5f, 2.0f, 200.0f};
    static constexpr float OTHER_SPAWN_Z = 320.0f;

    MapData::TypeRoad m_typeRoad = MapData::TypeRoad::Spring;
    /// Copies made of each pooled template.
    int poolCount = 20;
    /// Indexed by season.
    std::vector<Enviroment> m_enviroments;
    /// Scene dressing per season, indexed by season; only the current one is active.
    std::vector<engine::GameObject*> m_listThemes;
    /// Parent of every segment and prop; the manager's own object unless set.
    engine::GameObject* m_parent = nullptr;
    std::vector<engine::GameObject*> m_roads;
    const Enviroment* currentEviroment = nullptr;

    /// The celebration: every placed scenery object under m_parent plays its bonus motion.
    void WowsEff();
    /// Seeds the spawn draws, so that a run can be repeated.
    void SetRandomSeed(std::uint32_t seed) { m_random.seed(seed); }

    /// One edge prop at `position`, as the side routines spawn them: a random template's first free
    /// copy; nothing when all its copies are in use.
    void SpawnObtacle(const engine::Vector3& position);
    /// One pooled scenery object, as its routine spawns them.
    void SpawnOtherObject();

protected:
    void Start() override;
    void Update() override;

private:
    void SetUp();
    void MakeProps();
    void MakeRoad();
    void MoveRoad(float step);
    void MoveProps(float step);
    bool IsSegment(const engine::GameObject* object) const;

    engine::GameObject* FirstFreeChild(const std::string& name) const;

    engine::Coroutine SpawnObtacles(engine::Vector3 position, float wait);
    engine::Coroutine SpawnOtherObjects(float wait);

    float RandomRange(float min, float max);
    /// In [0, count), as a template index.
    int RandomIndex(std::size_t count);

    std::mt19937 m_random{engine::RandomSeed::Next()};
};
