/*
 * Runs enemies down the road and checks their reactions, their timing and their reuse. An enemy
 * moves towards smaller z, is marked as shot at z 20 and goes back to the pool at z -50. Action
 * picks the reaction from m_hasDie, a fall when it is set and a throw at the player when it is
 * not, and hasAction records that it has reacted. Since pooled enemies are used again, the tests
 * also make one dirty on purpose and check the next spawn.
 */
#include "engine/anim/Animator.h"
#include "engine/tween/TransformTweens.h"
#include "game/actors/SnowEnemyScript.h"
#include "tests/game/ActorTestSupport.h"

#include <algorithm>
#include <set>

namespace
{

using SnowEnemyScriptTest = ActorTest;

/// The index of the one skin shown, -1 when none or more than one is, or one is shown in part.
int ShownSkin(const SnowEnemyScript& enemy)
{
    int shown = -1;
    for (std::size_t s = 0; s < enemy.m_skins.size(); ++s)
    {
        const auto& items = enemy.m_skins[s].m_items;
        const auto active = std::count_if(items.begin(), items.end(), [](auto* i) { return i->activeSelf(); });
        if (active == 0) continue;
        // A second skin with active items, or a skin with only some of its items active, ends the
        // search with -1. With two skins fully shown, the first sets shown and the second returns
        // here.
        if (shown >= 0 || active != static_cast<long>(items.size())) return -1;
        shown = static_cast<int>(s);
    }
    return shown;
}

TEST_F(SnowEnemyScriptTest, IsShotAtTheThrowLineAfterFiveSecondsAndLeavesTheRoadAfterEightAndAHalf)
{
    SnowEnemyScript* enemy = Spawn();
    float previousZ = enemy->transform().position().z;
    int shotFrame = -1;
    int goneFrame = -1;
    // 600 frames are 10 s, enough for the 8.5 s run; the cap ends the loop if the enemy never
    // leaves.
    for (int frame = 1; frame <= 600 && goneFrame < 0; ++frame)
    {
        Frames(1);
        const float z = enemy->transform().position().z;
        if (shotFrame < 0 && enemy->m_isShoted)
        {
            shotFrame = frame;
            EXPECT_LE(z, 20.0f);
            // Together with the check above, this pins the event to the very frame in which z
            // crosses the line, not merely to some frame after it.
            EXPECT_GT(previousZ, 20.0f);
        }
        if (!enemy->gameObject()->activeSelf())
        {
            goneFrame = frame;
            EXPECT_LE(z, -50.0f);
            EXPECT_GT(previousZ, -50.0f);
        }
        previousZ = z;
    }
    // The two times fit one speed: 70 units from z 20 to z -50 in 3.5 s, or 20 units a second.
    EXPECT_NEAR(shotFrame, 300, 1); // 5 s at 60 frames a second
    EXPECT_NEAR(goneFrame, 510, 1); // 8.5 s
    EXPECT_TRUE(enemy->m_isShoted);
    EXPECT_TRUE(game->m_enemys.empty());
    EXPECT_FLOAT_EQ(enemy->transform().position().x, 3.5f); // never sideways
}

TEST_F(SnowEnemyScriptTest, AHitFallsOnceHoweverOftenItReacts)
{
    SnowEnemyScript* enemy = Spawn();
    Frames(1);
    // Set by hand in place of a landing ball, so that Action takes the fall. The two further calls
    // must add nothing, neither a second jump nor a throw.
    enemy->m_hasDie = true;
    enemy->Action();
    enemy->Action();
    enemy->HitByPlayer();
    EXPECT_TRUE(enemy->hasAction);
    EXPECT_TRUE(enemy->anim->GetBool("Die"));
    EXPECT_FALSE(enemy->anim->IsTriggerSet("Throw"));
    EXPECT_EQ(engine::DOKill(enemy->transform()), 1); // one jump, stopped through the enemy's transform
    Frames(10);
    EXPECT_EQ(enemy->anim->currentState(), "Die");

    enemy->Move(); // lets it react again
    EXPECT_FALSE(enemy->hasAction);
    EXPECT_FALSE(enemy->m_hasDie);
}

TEST_F(SnowEnemyScriptTest, AMissThrowsBackOnceAndTheBallCostsALifeOnArrival)
{
    SnowEnemyScript* enemy = Spawn();
    Frames(1);
    enemy->m_hasDie = false;
    enemy->Action();
    enemy->Action();
    EXPECT_FALSE(enemy->anim->GetBool("Die"));
    int ballFrames = 0;
    const int frames = FramesUntil([&] {
        // Adds up the balls in use at every check, so the sum is the ball's time in the air in
        // frames. One flight of 0.08 s gives about 5; a second ball from the repeated Action would
        // double it.
        ballFrames += InUse("SnowBall");
        return game->m_lives < 5;
    });
    EXPECT_EQ(game->m_lives, 4);
    // Released 0.22 s into the throw, landed 0.08 s later.
    EXPECT_NEAR(frames * FrameStep(), 0.30f, 2.5f * FrameStep());
    EXPECT_NEAR(ballFrames * FrameStep(), 0.08f, 1.5f * FrameStep());
    EXPECT_EQ(InUse("SnowBall"), 0);
    EXPECT_EQ(InUse("SnowBreakEff"), 0); // an enemy's ball bursts nowhere
    // Two more seconds give a second throw time to land, and the lives must still be 4.
    Frames(120);
    EXPECT_EQ(game->m_lives, 4);
    EXPECT_EQ(enemy->anim->currentState(), "Running");
}

TEST_F(SnowEnemyScriptTest, AnEnemyBackFromThePoolStartsCleanWithOneNewSkin)
{
    std::set<int> skins;
    for (int run = 0; run < 24; ++run)
    {
        SnowEnemyScript* enemy = Spawn();
        ASSERT_EQ(enemy->m_skins.size(), 4u);
        EXPECT_FALSE(enemy->m_isShoted);
        EXPECT_FALSE(enemy->m_hasDie);
        EXPECT_FALSE(enemy->hasAction);
        EXPECT_EQ(enemy->indexNode, 0);
        EXPECT_FALSE(enemy->anim->GetBool("Die"));
        EXPECT_EQ(enemy->anim->currentState(), "Running");
        const int shown = ShownSkin(*enemy);
        EXPECT_GE(shown, 0);
        skins.insert(shown);

        // Leaves every flag wrong, with a reaction under way, so the next round's checks fail if
        // Spawn hands the enemy out without a reset.
        enemy->indexNode = 7;
        enemy->m_isShoted = true;
        enemy->m_hasDie = true;
        enemy->Action();
        Frames(2);
        // The enemy is sent back early, not at the end of the road, so it has to be taken off the
        // game's list here or the list would keep an inactive enemy.
        std::erase(game->m_enemys, enemy);
        enemy->gameObject()->SetActive(false);
        for (const Skin& skin : enemy->m_skins)
            for (auto* item : skin.m_items) EXPECT_FALSE(item->activeSelf());
    }
    EXPECT_GT(skins.size(), 1u); // 24 draws of 4 skins never all alike in practice
    // 24 spawns leave the pool at two enemies: each round reuses an object and none adds a new
    // one.
    EXPECT_EQ(pool->GetCount("EnemyWinter"), 2);
}

TEST_F(SnowEnemyScriptTest, AnEnemyWithoutSkinsRunsWithNoOutfit)
{
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<SnowEnemyScript>();
    bare->transform().SetPosition({0, 0, 30});
    // Spawn is not used here, so the enemy is put on the game's list by hand.
    game->m_enemys.push_back(bare);
    bare->m_hasDie = true;
    bare->Action(); // no animator either: nothing to show, nothing fails
    // At 20 units a second the 10 units from z 30 to the throw line take 0.5 s; 60 frames are 1 s
    // and carry it past.
    Frames(60);
    EXPECT_TRUE(bare->m_isShoted);
    EXPECT_TRUE(errors.empty());
}

TEST_F(SnowEnemyScriptTest, TimedRoutinesSetRunningAndReturnToThePool)
{
    SnowEnemyScript* enemy = Spawn();
    enemy->anim->Play("Idle");
    enemy->StartCoroutine(enemy->PlayAnim(enemy->anim, 0.5f));
    // The wait of 0.5 s is 30 frames: at frame 20 Running is still unset, at frame 40 it is set.
    Frames(20);
    EXPECT_FALSE(enemy->anim->GetBool("Running"));
    Frames(20);
    EXPECT_TRUE(enemy->anim->GetBool("Running"));
    EXPECT_EQ(enemy->anim->currentState(), "Running");

    // Set beforehand so that the check at the end proves Deactive clears it. The 16 frames are one
    // more than its 0.25 s.
    enemy->anim->SetBool("Die", true);
    enemy->StartCoroutine(enemy->Deactive(0.25f));
    Frames(16);
    EXPECT_FALSE(enemy->gameObject()->activeSelf());
    EXPECT_FALSE(enemy->anim->GetBool("Die"));
}

} // namespace
