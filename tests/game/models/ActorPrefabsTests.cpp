/*
 * Checks the actor templates against what the pool and the game scripts need from them. The
 * fixture's pool hands out copies by template name, and the tests look on those copies for the
 * scripts, animator states, meshes and particle systems that play relies on. One test ties the
 * running time of a break effect to the lifetime used for pool sizing, and another counts
 * one-shots in the shared mixer to see whether the sound setting is obeyed.
 */
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/actors/ActorSounds.h"
#include "game/actors/PlayerAnimManager.h"
#include "game/actors/SnowBallScript.h"
#include "game/actors/SnowEnemyAnimManager.h"
#include "game/models/MeshCache.h"
#include "game/pool/PoolSizing.h"
#include "run/RunProgress.h"
#include "tests/game/ActorTestSupport.h"

#include <vector>

namespace
{

using ActorPrefabsTest = ActorTest;

// Collects raw mesh addresses in the order the renderers are found, so two results are equal only
// if both objects use the very same meshes in the same order.
std::vector<const engine::Mesh*> MeshesOf(engine::GameObject& root)
{
    std::vector<engine::MeshRenderer*> renderers;
    root.GetComponentsInChildren(renderers, true);
    std::vector<const engine::Mesh*> meshes;
    for (auto* r : renderers) meshes.push_back(r->mesh.get());
    return meshes;
}

TEST_F(ActorPrefabsTest, EveryPoolKeyHasATemplateOfThatNameWithItsComponents)
{
    const std::vector<TypePool> types = ActorPrefabs::PoolTypes();
    std::vector<std::string> keys;
    for (const TypePool& type : types)
        for (const PrefabParticles& entry : type.ListObject)
        {
            keys.push_back(entry.Prefab.name());
            EXPECT_GT(entry.Total, 0);
        }
    // Vectors compare in order, so moving an entry within the pool types fails here just as a
    // renamed template does.
    EXPECT_EQ(keys, (std::vector<std::string>{"EnemyWinter", "EnemySummer", "SnowBall", "WaterBall", "SnowBreakEff",
                                              "WaterBreakEff"}));
    for (const char* key : {"EnemyWinter", "EnemySummer"})
    {
        auto* enemy = pool->GetFreeObjectPool(key, {}, true)->GetComponent<SnowEnemyScript>();
        ASSERT_NE(enemy, nullptr) << key;
        ASSERT_NE(enemy->anim, nullptr);
        auto* manager = enemy->anim->GetComponent<SnowEnemyAnimManager>();
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(manager->anim, enemy->anim);
        EXPECT_NE(manager->HandPos, nullptr);
        EXPECT_GE(enemy->m_skins.size(), 3u);
        // FindState yields an index, and zero is a valid one, hence the test for not negative.
        for (const char* state : {"Running", "Throw", "Die"})
            EXPECT_GE(enemy->anim->controller()->FindState(state), 0) << state;
    }
    for (const char* key : {"SnowBall", "WaterBall"})
        EXPECT_NE(pool->GetFreeObject(key)->GetComponent<SnowBallScript>(), nullptr) << key;
    for (const char* key : {"SnowBreakEff", "WaterBreakEff"})
        EXPECT_NE(pool->GetFreeObject(key)->GetComponent<engine::ParticleSystem>(), nullptr) << key;
}

TEST_F(ActorPrefabsTest, ABreakEffectIsBackInThePoolWithinTheLifetimeThePoolIsSizedFor)
{
    for (const char* key : {"SnowBreakEff", "WaterBreakEff"})
    {
        engine::GameObject* effect = pool->GetFreeObjectPool(key, {}, true);
        effect->GetComponent<engine::ParticleSystem>()->Play();
        // The effect returns itself to the pool by going inactive; the limit of 600 keeps an
        // effect that never ends from hanging the test.
        const int frames = FramesUntil([&] { return !effect->activeSelf(); }, 600);
        // One frame is taken off because the effect was last seen active a frame earlier: if it is
        // gone after frame 61, 60 steps are compared with the lifetime.
        EXPECT_LE(static_cast<float>(frames - 1) * FrameStep(), PoolSizing::EFFECT_LIFETIME) << key;
    }
}

TEST_F(ActorPrefabsTest, EachSeasonHasAPlayerThatThrowsAndDances)
{
    for (auto season :
         {MapData::TypeRoad::Spring, MapData::TypeRoad::Summer, MapData::TypeRoad::Autumn, MapData::TypeRoad::Winter})
    {
        engine::GameObject* root = engine::Instantiate(ActorPrefabs::Player(season));
        auto* figure = root->GetComponent<SnowPlayerScript>();
        ASSERT_NE(figure, nullptr);
        ASSERT_NE(figure->playerAnim, nullptr);
        ASSERT_NE(figure->playerAnim->anim, nullptr);
        EXPECT_NE(figure->m_startBallPos, nullptr);
        EXPECT_EQ(figure->playerAnim->gameObject()->GetParent(), root);
        for (const char* state : {"Idle", "Throw", "Dance"})
            EXPECT_GE(figure->playerAnim->anim->controller()->FindState(state), 0) << state;
    }
}

TEST_F(ActorPrefabsTest, CopiesShareTheirMeshesAndBuildNoneAgain)
{
    engine::GameObject* a = pool->GetFreeObjectPool("EnemyWinter", {}, true);
    // Counted after the first enemy exists, so its meshes are already built and any later rise
    // comes from a copy building its own.
    const int built = MeshCache::BuiltCount();
    pool->Spawn("EnemyWinter", 3);
    engine::GameObject* b = engine::Instantiate(ActorPrefabs::EnemyWinter());
    EXPECT_EQ(MeshCache::BuiltCount(), built);
    EXPECT_EQ(MeshesOf(*a), MeshesOf(*b));
    // Two empty lists would also be equal, so this keeps the comparison above meaningful.
    EXPECT_FALSE(MeshesOf(*a).empty());
}

TEST_F(ActorPrefabsTest, TheSoundSettingSilencesTheEffects)
{
    engine::AudioMixer& mixer = engine::Audio::Mixer();
    // The mixer is shared, so the test compares with a starting count instead of expecting zero.
    const std::size_t before = mixer.OneShotCount();
    ActorSounds::Play(ActorSounds::Effect::Throw);
    EXPECT_EQ(mixer.OneShotCount(), before + 1);

    RunProgress progress({}, 0);
    progress.m_sound = false;
    game->m_links.progress = &progress;
    EXPECT_FALSE(ActorSounds::SoundOn());
    ActorSounds::Play(ActorSounds::Effect::Hit);
    ActorSounds::Play(ActorSounds::Effect::Miss);
    EXPECT_EQ(mixer.OneShotCount(), before + 1);
    // The link points at a local, so it must be cleared before progress goes out of scope.
    game->m_links.progress = nullptr;
}

} // namespace
