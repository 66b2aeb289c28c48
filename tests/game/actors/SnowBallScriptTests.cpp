/*
 * Follows a snowball from launch to landing and checks what the landing does. A player's ball
 * scores against the current enemy and bursts with an effect chosen by the season, while an
 * enemy's ball takes a life. Ball and effects come from the same pool, so the tests count the
 * objects in use to see what was started and what was given back.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/actors/SnowBallScript.h"
#include "tests/game/ActorTestSupport.h"

#include <string>

namespace
{

struct SeasonCase
{
    MapData::TypeRoad season;
    // The effect expected for the season; the other one must stay unused, which catches a burst
    // that plays both.
    const char* effect;
    const char* otherEffect;
};

class SnowBallBurstTest : public ActorTest, public ::testing::WithParamInterface<SeasonCase>
{
protected:
    SnowBallBurstTest() : ActorTest(GetParam().season) {}
};

TEST_P(SnowBallBurstTest, APlayersBallIsScoredThenBurstsWithTheSeasonsEffect)
{
    SnowEnemyScript* enemy = Spawn();
    Frames(1);
    // The landing is scored against m_currentEnemy, so the rest means nothing unless that is the
    // spawned enemy.
    ASSERT_EQ(game->m_currentEnemy, enemy);
    const engine::Vector3 landing = {enemy->transform().position().x, 2.0f, 20.0f};
    game->CreateSnowBall(true, {0.3f, 1.5f, 0.5f}, landing);
    const int flight = FramesUntil([&] { return enemy->hasAction; });
    // At 60 frames a second 0.08 s is 4.8 frames, so a flight of 4, 5 or 6 frames passes.
    EXPECT_NEAR(flight * FrameStep(), 0.08f, 1.5f * FrameStep());
    EXPECT_EQ(game->m_score, 5);
    EXPECT_TRUE(enemy->m_hasDie);
    EXPECT_EQ(InUse(GetParam().effect), 1);
    EXPECT_EQ(InUse(GetParam().otherEffect), 0);

    Frames(2);
    // The ball is back in the pool and its routine died with it: the effect plays on by itself...
    int active = InUse(GetParam().effect);
    EXPECT_EQ(active, 1);
    // ...and returns once its particles are gone.
    FramesUntil([&] { return InUse(GetParam().effect) == 0; }, 120);
    EXPECT_EQ(InUse(GetParam().effect), 0);
}

INSTANTIATE_TEST_SUITE_P(Seasons, SnowBallBurstTest,
                         ::testing::Values(SeasonCase{MapData::TypeRoad::Spring, "WaterBreakEff", "SnowBreakEff"},
                                           SeasonCase{MapData::TypeRoad::Summer, "WaterBreakEff", "SnowBreakEff"},
                                           SeasonCase{MapData::TypeRoad::Autumn, "SnowBreakEff", "WaterBreakEff"},
                                           SeasonCase{MapData::TypeRoad::Winter, "SnowBreakEff", "WaterBreakEff"}));

using SnowBallScriptTest = ActorTest;

TEST_F(SnowBallScriptTest, ABallFromThePoolFliesWithoutATrailToItsLandingPoint)
{
    engine::GameObject* ballObject = pool->GetFreeObjectPool("SnowBall", {0, 1, 0}, true);
    auto* ball = ballObject->GetComponent<SnowBallScript>();
    auto* trail = ballObject->GetComponent<engine::TrailRenderer>();
    ASSERT_NE(trail, nullptr);
    // Taken straight from the pool, the ball needs its side and its target set by hand before Move
    // starts the flight.
    ball->player = false;
    ball->m_endPos = {1, 1, 0};
    ball->Move();
    EXPECT_FALSE(trail->enabled());
    // Three frames are 0.05 s of a 0.08 s flight, so the ball is between start and target; three
    // more make 0.1 s and it has landed.
    Frames(3);
    EXPECT_TRUE(ballObject->activeSelf());
    EXPECT_FALSE(trail->enabled());
    const float x = ballObject->transform().position().x;
    EXPECT_GT(x, 0.0f);
    EXPECT_LT(x, 1.0f);
    Frames(3);
    EXPECT_FALSE(ballObject->activeSelf());
    EXPECT_EQ(game->m_lives, 4);
}

TEST_F(SnowBallScriptTest, ALandingWithNoEnemyOnTheRoadScoresNothingAndStillBursts)
{
    // Nothing was spawned, so the landing has no current enemy to score and must get by without
    // one. Eight frames, 0.13 s, outlast the flight.
    game->CreateSnowBall(true, {0, 1.5f, 0.5f}, {0, 2, 20});
    Frames(8);
    EXPECT_EQ(game->m_score, 0);
    EXPECT_EQ(InUse("SnowBall"), 0);
    EXPECT_EQ(InUse("SnowBreakEff"), 1);
    EXPECT_TRUE(errors.empty());
}

} // namespace
