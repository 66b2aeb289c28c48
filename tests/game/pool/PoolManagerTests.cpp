/*
 * Pins down how the pool builds, hands out, grows, takes back and destroys its objects. The pool
 * keeps its instances as children of its own object and finds them by template name; an inactive
 * instance counts as free, so users return one simply by deactivating it. Most tests build the
 * same small pool through the fixture and then read counts, children and active flags. Destruction
 * is completed by the engine's frame, which is why a frame is run before checking for a dead
 * object.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "engine/render/ParticleSystem.h"
#include "game/pool/PoolKeyError.h"
#include "game/pool/PoolManager.h"
#include "tests/engine/core/EngineTestFixture.h"
#include "tests/foundation/PlatformLogCapture.h"

#include <string>
#include <vector>

namespace
{
// The builder adds nothing, since for these tests only the name matters: it is the key the pool is
// asked for.
engine::Prefab Template(const char* name)
{
    return engine::Prefab(name, [](engine::GameObject&) {});
}

engine::Prefab EffectTemplate(const char* name)
{
    return engine::Prefab(name, [](engine::GameObject& go) { go.AddComponent<engine::ParticleSystem>(); });
}

class PoolManagerTest : public EngineTest
{
protected:
    // The new object is active, so the pool is already built when AddComponent returns and callers
    // can use it at once.
    PoolManager* MakePool(std::vector<TypePool> types)
    {
        poolObject = engine::GameObject::Create("Pool");
        return poolObject->AddComponent<PoolManager>(std::move(types));
    }

    // The keys are the template names such as EnemyWinter, not the entry labels such as winter.
    // The group without entries adds no objects and no list.
    PoolManager* StandardPool()
    {
        return MakePool({
            {"Enemies", {{"winter", 3, Template("EnemyWinter")}, {"summer", 2, Template("EnemySummer")}}},
            {"Empty", {}},
            {"Effects", {{"snow burst", 2, EffectTemplate("SnowBreakEff")}}},
        });
    }

    engine::GameObject* poolObject = nullptr;
};

TEST_F(PoolManagerTest, BuildsTheConfiguredInstancesAsInactiveChildren)
{
    PoolManager* pool = StandardPool();
    EXPECT_EQ(PoolManager::Instance, pool);
    EXPECT_TRUE(pool->m_Initialized);
    EXPECT_EQ(pool->GetCount("EnemyWinter"), 3);
    EXPECT_EQ(pool->GetCount("EnemySummer"), 2);
    EXPECT_EQ(pool->GetCount("SnowBreakEff"), 2);
    // 3 winter, 2 summer and 2 effect instances make 7; the empty group adds none.
    ASSERT_EQ(poolObject->GetChildCount(), 7u);
    for (std::size_t i = 0; i < poolObject->GetChildCount(); ++i) EXPECT_FALSE(poolObject->GetChild(i)->activeSelf());
    EXPECT_EQ(poolObject->GetChild(0)->name(), "EnemyWinter");

    pool->Init(); // a second build changes nothing
    EXPECT_EQ(poolObject->GetChildCount(), 7u);
    EXPECT_EQ(pool->GetCount("EnemyWinter"), 3);
}

TEST_F(PoolManagerTest, HandsOutTheFirstFreeObjectAndGrowsWhenAllAreInUse)
{
    PoolManager* pool = StandardPool();
    std::vector<engine::GameObject*> out;
    for (int i = 0; i < 3; ++i) out.push_back(pool->GetFreeObjectPool("EnemyWinter", {1, 0, 120}, true));
    EXPECT_EQ(pool->GetCount("EnemyWinter"), 3); // the configured ones were enough
    EXPECT_EQ(out[0]->transform().position(), engine::Vector3(1, 0, 120));
    EXPECT_TRUE(out[2]->activeSelf());

    out[1]->SetActive(false); // its user gives it back
    // The other two are still active, so the returned object is the only free one and must come
    // back before the pool grows.
    EXPECT_EQ(pool->GetFreeObjectPool("EnemyWinter", {}, true), out[1]);

    // All three are in use again, so this request has to make a fourth.
    engine::GameObject* extra = pool->GetFreeObjectPool("EnemyWinter", {-1, 0, 120}, true);
    EXPECT_EQ(pool->GetCount("EnemyWinter"), 4);
    EXPECT_EQ(extra->GetParent(), poolObject);
    EXPECT_EQ(extra->transform().position(), engine::Vector3(-1, 0, 120));

    // One destroyed behind the pool's back is passed over.
    engine::Destroy(out[0]);
    // The destroy takes effect during this frame; afterwards out[2] is the only live object made
    // free.
    Frames(1);
    out[2]->SetActive(false);
    EXPECT_EQ(pool->GetFreeObject("EnemyWinter"), out[2]);
}

// Being free is read from the active flag alone, so until the caller activates the object, the
// next request gets the same one.
TEST_F(PoolManagerTest, ObjectHandedOutInactiveIsStillFree)
{
    PoolManager* pool = StandardPool();
    engine::GameObject* text = pool->GetFreeObjectPool("EnemySummer", {0, 2, 0}, false);
    EXPECT_FALSE(text->activeSelf());
    EXPECT_EQ(pool->GetFreeObjectPool("EnemySummer", {}, false), text);
}

TEST_F(PoolManagerTest, HandedOutEffectIsStoppedUntilItsUserPlaysIt)
{
    PoolManager* pool = StandardPool();
    engine::GameObject* burst = pool->GetFreeObjectPool("SnowBreakEff", {0, 0, 20}, true);
    auto* effect = burst->GetComponent<engine::ParticleSystem>();
    // An effect set to play on awake would start on activation, so the check after this one shows
    // that the pool stops it.
    ASSERT_TRUE(effect->playOnAwake);
    EXPECT_FALSE(effect->isPlaying());
    effect->Play();
    EXPECT_TRUE(effect->isPlaying());
}

// The first entry decides the initial build, giving 2 and not 7. Growth runs once for each entry
// with that template, so Spawn with 1 adds two objects and makes 4.
TEST_F(PoolManagerTest, TemplateListedTwiceIsBuiltOnceButGrowsForEachEntry)
{
    PoolManager* pool = MakePool({
        {"A", {{"first", 2, Template("SnowBall")}}},
        {"B", {{"second", 5, Template("SnowBall")}}},
    });
    EXPECT_EQ(pool->GetCount("SnowBall"), 2);
    pool->Spawn("SnowBall", 1);
    EXPECT_EQ(pool->GetCount("SnowBall"), 4);

    for (int i = 0; i < 4; ++i) pool->GetFreeObjectPool("SnowBall", {}, true);
    engine::GameObject* grown = pool->GetFreeObject("SnowBall");
    EXPECT_EQ(pool->GetCount("SnowBall"), 6);
    // Growth adds children 4 and 5, and the request returns the last one made.
    EXPECT_EQ(grown, poolObject->GetChild(5));
}

TEST_F(PoolManagerTest, ResetAllAndDesSpawnFreeOrDestroyTheObjectsInUse)
{
    PoolManager* pool = StandardPool();
    for (int i = 0; i < 2; ++i) pool->GetFreeObjectPool("EnemyWinter", {}, true);
    pool->GetFreeObjectPool("EnemySummer", {}, true);
    pool->ResetAll();
    for (std::size_t i = 0; i < poolObject->GetChildCount(); ++i) EXPECT_FALSE(poolObject->GetChild(i)->activeSelf());

    engine::GameObject* a = pool->GetFreeObjectPool("EnemyWinter", {}, true);
    // After ResetAll only this one enemy is in use. With false it is deactivated and stays in the
    // list, so the count remains 3.
    pool->DesSpawn("EnemyWinter", false);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(pool->GetCount("EnemyWinter"), 3);

    // A weak reference can be asked about the object after its destruction, where a raw pointer
    // could not.
    engine::WeakRef<engine::GameObject> used = pool->GetFreeObjectPool("EnemyWinter", {}, true);
    pool->DesSpawn("EnemyWinter", true);
    // The list drops the object at once, before the frame that ends its life.
    EXPECT_EQ(pool->GetCount("EnemyWinter"), 2);
    Frames(1);
    EXPECT_FALSE(used.IsAlive());
}

TEST_F(PoolManagerTest, UnknownKeyIsACallerErrorThatChangesNothing)
{
    PoolManager* pool = StandardPool();
    EXPECT_THROW(pool->GetFreeObject("WaterBall"), PoolKeyError);
    EXPECT_THROW(pool->GetFreeObjectPool("WaterBall", {}, true), PoolKeyError);
    EXPECT_THROW(pool->GetCount("WaterBall"), PoolKeyError);
    EXPECT_THROW(pool->Spawn("WaterBall", 1), PoolKeyError);
    EXPECT_THROW(pool->DesSpawn("WaterBall", true), PoolKeyError);
    EXPECT_EQ(poolObject->GetChildCount(), 7u);
    // Failed lookups must not leave an empty list behind under the unknown key.
    EXPECT_EQ(pool->m_ListPools.size(), 3u);
}

// Before the build, a configured key yields null instead of a PoolKeyError, and the two requests
// together log a single line.
TEST_F(PoolManagerTest, PoolNeverBuiltHandsOutNothingAndSaysSo)
{
    PlatformLogCapture log;
    poolObject = engine::GameObject::Create("Pool");
    poolObject->SetActive(false); // Awake, and with it the build, waits for activation
    auto* pool = poolObject->AddComponent<PoolManager>(
        std::vector<TypePool>{{"Enemies", {{"winter", 1, Template("EnemyWinter")}}}});
    EXPECT_EQ(pool->GetFreeObject("EnemyWinter"), nullptr);
    EXPECT_EQ(pool->GetFreeObjectPool("EnemyWinter", {}, true), nullptr);
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].second, "GetFreeObject null: EnemyWinter");

    // Activation runs the delayed build, so the same request now succeeds.
    poolObject->SetActive(true);
    EXPECT_EQ(PoolManager::Instance, pool);
    EXPECT_NE(pool->GetFreeObject("EnemyWinter"), nullptr);
}

TEST_F(PoolManagerTest, InstanceIsClearedWithItsPool)
{
    StandardPool();
    engine::Destroy(poolObject);
    Frames(1);
    EXPECT_EQ(PoolManager::Instance, nullptr);
}
} // namespace
