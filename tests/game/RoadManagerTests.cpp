/*
 * Checks the moving road: its ring of segments, the props at its edges and the scenery beside it.
 * Each test describes a season's environment with small prefabs, lets MakeRoad build the manager,
 * and runs one frame to carry out the set-up. With the fixed step a frame equals one unit of
 * movement, so expected positions can be counted in frames. Instances are children of the road's
 * object and are found by prefab name; as in a pool, an inactive copy is a free one.
 */
#include "engine/core/GameObject.h"
#include "game/GameConfig.h"
#include "game/MapData.h"
#include "game/RoadManager.h"
#include "game/scenery/OtherObject.h"
#include "tests/game/GameTestSupport.h"

#include <string>

namespace
{
using engine::GameObject;
using engine::Prefab;
using Season = MapData::TypeRoad;

/// Placed scenery that counts its celebrations.
class CountingScenery : public OtherObject
{
public:
    void OnObjectMove() override { ++celebrations; }
    int celebrations = 0;
};

// Has no OtherObject component, so it serves as an edge prop and also as scenery that is set up
// wrongly.
Prefab Inactive(std::string name)
{
    return Prefab(std::move(name), [](GameObject& root) { root.SetActive(false); });
}

// Scenery that is reused: x is its distance from the middle of the road, and the two flags say on
// which sides it may appear.
Prefab Pooled(std::string name, float x, bool right, bool left)
{
    return Prefab(std::move(name), [=](GameObject& root) {
        auto* other = root.AddComponent<OtherObject>();
        other->pos = {x, 0, 0};
        other->RightSide = right;
        other->LeftSide = left;
        root.SetActive(false);
    });
}

// Scenery with isPool off gets a single copy that stays active at pos, instead of a set of free
// copies.
Prefab Placed(std::string name, engine::Vector3 pos)
{
    return Prefab(std::move(name), [=](GameObject& root) {
        auto* other = root.AddComponent<CountingScenery>();
        other->pos = pos;
        other->isPool = false;
        root.SetActive(false);
    });
}

// Steps of 0.05 s move the world by exactly one unit a frame.
class RoadManagerTest : public GameTest
{
protected:
    RoadManagerTest() : GameTest({.fixedStep = 0.05}) {}

    // MapData has to exist first, as the road takes its season from there. The environment is
    // stored at the season's index and the other three stay empty. Set-up waits for the first
    // frame, so a test may still change fields such as poolCount after this returns.
    RoadManager* MakeRoad(Enviroment env, Season season = Season::Winter)
    {
        GameObject::Create("MapData")->AddComponent<MapData>()->m_typeRoad = season;
        env.m_roadPrefabs = Prefab("Segment", [](GameObject&) {});
        auto* road = GameObject::Create("RoadManager")->AddComponent<RoadManager>();
        road->m_IsNeedDestroy = true;
        // A fixed seed keeps the random choices the same from run to run.
        road->SetRandomSeed(7);
        road->m_enviroments.resize(4);
        road->m_enviroments[static_cast<std::size_t>(season)] = std::move(env);
        return road;
    }
    // Returns inactive copies too, in child order, so the size of the result is the number of
    // copies made and not the number in use.
    std::vector<GameObject*> Named(RoadManager* road, const std::string& name) const
    {
        std::vector<GameObject*> found;
        GameObject* parent = road->gameObject();
        for (std::size_t i = 0; i < parent->GetChildCount(); ++i)
            if (parent->GetChild(i)->name() == name) found.push_back(parent->GetChild(i));
        return found;
    }
    static int ActiveCount(const std::vector<GameObject*>& objects)
    {
        int n = 0;
        for (const GameObject* o : objects) n += o->activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(RoadManagerTest, SetUpMakesTheRingPoolsAndPlacedSceneryOfTheSeason)
{
    Enviroment env;
    env.m_obtacle = {Inactive("Tree"), Inactive("Rock")};
    env.m_otherObject = {Pooled("Hut", 18, true, false), Placed("Deer", {12, 0, 40})};
    RoadManager* road = MakeRoad(std::move(env), Season::Summer);
    std::vector<GameObject*> themes;
    for (int i = 0; i < 4; ++i) themes.push_back(GameObject::Create("Theme" + std::to_string(i)));
    road->m_listThemes = themes;
    // Copies per reusable template; the placed scenery below still gets only one.
    road->poolCount = 5;
    Frames(1);

    EXPECT_EQ(road->m_typeRoad, Season::Summer);
    EXPECT_EQ(road->m_parent, road->gameObject());
    // Summer has index 1, so only the second theme stays active.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(themes[static_cast<std::size_t>(i)]->activeSelf(), i == 1) << i;
    EXPECT_EQ(Named(road, "Tree").size(), 5u);
    EXPECT_EQ(Named(road, "Rock").size(), 5u);
    EXPECT_EQ(Named(road, "Hut").size(), 5u);
    ASSERT_EQ(Named(road, "Deer").size(), 1u);
    GameObject* deer = Named(road, "Deer")[0];
    EXPECT_TRUE(deer->activeSelf());
    EXPECT_EQ(deer->transform().position(), engine::Vector3(12, 0, 40));
    EXPECT_EQ(ActiveCount(Named(road, "Hut")), 0);
    ASSERT_EQ(road->m_roads.size(), 8u);
    // The first frame already moved the ring by one unit.
    for (std::size_t i = 1; i < 8; ++i)
        EXPECT_FLOAT_EQ(road->m_roads[i]->transform().position().z, 82.0f * static_cast<float>(i) - 1.0f) << i;
}

TEST_F(RoadManagerTest, TheSegmentAtZeroGoesBehindTheLastOneAsItStoodBeforeItsOwnMove)
{
    RoadManager* road = MakeRoad({});
    Frames(1);
    ASSERT_EQ(road->m_roads.size(), 8u);
    // Segment 0 is handled first, while the last one still stands at 7 x 82 = 574, so it lands at
    // 574 + 82 = 656. The last one moves on to 573 afterwards, which leaves this one gap at 83.
    EXPECT_FLOAT_EQ(road->m_roads[0]->transform().localPosition().z, 656.0f);
    // Later wraps follow the predecessor as it stands after its move: the ring stays 82 apart.
    Frames(81);
    // After 82 frames segment 1 has come from 82 down to 0 and wraps. Segment 0 has already moved
    // in this frame, to 656 - 81 = 575, so the new place is 575 + 82 = 657.
    EXPECT_FLOAT_EQ(road->m_roads[1]->transform().localPosition().z, 656.0f - 81.0f + 82.0f);
    EXPECT_FLOAT_EQ(road->m_roads[1]->transform().localPosition().z - road->m_roads[0]->transform().localPosition().z,
                    82.0f);
}

TEST_F(RoadManagerTest, APropStaysAtMinusTwentyAndIsFreedBelowIt)
{
    Enviroment env;
    env.m_obtacle = {Inactive("Tree")};
    RoadManager* road = MakeRoad(std::move(env));
    Frames(1);
    GameObject* prop = Named(road, "Tree").back();
    // One unit short of the limit: the next frame brings the prop to exactly -20, where it must
    // survive, and the one after that takes it below.
    prop->transform().SetPosition({9.5f, 2, -19.0f});
    prop->SetActive(true);
    Frames(1);
    EXPECT_FLOAT_EQ(prop->transform().position().z, -20.0f);
    EXPECT_TRUE(prop->activeSelf());
    Frames(1);
    EXPECT_FALSE(prop->activeSelf());
}

TEST_F(RoadManagerTest, EdgePropsNeverOutgrowTheirCopiesAndASpawnWithNoneFreeIsSkipped)
{
    Enviroment env;
    env.m_obtacle = {Inactive("Tree")};
    RoadManager* road = MakeRoad(std::move(env));
    Frames(1);
    const auto trees = Named(road, "Tree");
    ASSERT_EQ(trees.size(), 20u);
    // Both routines at 1 to 2.5 s; a prop takes 11 s from z 200 to -20, so some 14 to 22 are wanted at once.
    int most = 0;
    // 2400 steps of 0.05 s are 120 s, more than ten times the 11 s a prop is on the road, so the
    // number in use has long settled.
    for (int frame = 0; frame < 2400; ++frame)
    {
        Frames(1);
        most = std::max(most, ActiveCount(trees));
    }
    EXPECT_EQ(Named(road, "Tree").size(), 20u);
    EXPECT_LE(most, 20);
    EXPECT_GE(most, 14);

    // With no copy free, the spawn has to do nothing rather than add a 21st.
    for (GameObject* tree : trees) tree->SetActive(true);
    road->SpawnObtacle({9.5f, 2, 200});
    EXPECT_EQ(Named(road, "Tree").size(), 20u);
}

TEST_F(RoadManagerTest, PooledSceneryGoesToItsAllowedSides)
{
    struct Case
    {
        bool right;
        bool left;
    };
    for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}})
    {
        Enviroment env;
        env.m_otherObject = {Pooled("Hut", 18, c.right, c.left)};
        RoadManager* road = MakeRoad(std::move(env));
        // With a single copy the test knows which object the spawn will use, and has to free it
        // before each round.
        road->poolCount = 1;
        Frames(1);
        GameObject* hut = Named(road, "Hut")[0];
        int rightCount = 0;
        int leftCount = 0;
        for (int i = 0; i < 400; ++i)
        {
            hut->SetActive(false);
            road->SpawnOtherObject();
            ASSERT_TRUE(hut->activeSelf());
            EXPECT_FLOAT_EQ(hut->transform().position().z, 320.0f);
            (hut->transform().position().x > 0 ? rightCount : leftCount) += 1;
            // The side only changes the sign of x; the distance from the middle stays as
            // configured.
            EXPECT_FLOAT_EQ(std::abs(hut->transform().position().x), 18.0f);
        }
        if (c.right && c.left)
        {
            // With both sides allowed each is equally likely. Over 400 draws the standard
            // deviation is 10, so the margin of 40 is four of them.
            EXPECT_NEAR(rightCount, 200, 40);
        }
        else
        {
            EXPECT_EQ(rightCount, c.right ? 400 : 0);
        }
        engine::Destroy(road->gameObject());
        // The next round creates its own MapData under the same name, so the old one has to go
        // along with its road.
        engine::Destroy(GameObject::Find("MapData"));
        Frames(1);
    }
}

TEST_F(RoadManagerTest, ASceneryChildWithoutItsComponentIsLoggedAndNothingSpawns)
{
    Enviroment env;
    env.m_otherObject = {Inactive("Bare")};
    RoadManager* road = MakeRoad(std::move(env));
    road->poolCount = 2;
    Frames(1);
    // Drops what the set-up logged, so that only the spawn's own message is counted.
    lines.clear();
    road->SpawnOtherObject();
    EXPECT_EQ(CountLines(lines, "SC :  NULL : child.name : Bare"), 1);
    EXPECT_EQ(ActiveCount(Named(road, "Bare")), 0);
}

TEST_F(RoadManagerTest, OnlyPlacedSceneryCelebratesAndNothingHappensWithoutIt)
{
    Enviroment bare;
    bare.m_otherObject = {Pooled("Hut", 18, true, true)};
    RoadManager* plain = MakeRoad(std::move(bare));
    Frames(1);
    // There is no placed scenery here, so the call has nothing to reach and just has to return.
    plain->WowsEff();
    engine::Destroy(plain->gameObject());
    engine::Destroy(GameObject::Find("MapData"));
    Frames(1);

    Enviroment env;
    env.m_otherObject = {Placed("Deer", {12, 0, 40}), Pooled("Hut", 18, true, true)};
    RoadManager* road = MakeRoad(std::move(env));
    Frames(1);
    road->WowsEff();
    road->WowsEff();
    auto* deer = Named(road, "Deer")[0]->GetComponent<CountingScenery>();
    // One celebration for each call.
    EXPECT_EQ(deer->celebrations, 2);
    // Placed scenery stands still while the road moves.
    Frames(10);
    EXPECT_EQ(deer->transform().position(), engine::Vector3(12, 0, 40));
}

} // namespace
