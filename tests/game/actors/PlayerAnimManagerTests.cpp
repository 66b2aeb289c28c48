/*
 * Follows a player's throw from the call to Throwing, through the animator state, to the ball that
 * leaves the pool and its landing on an enemy. Most checks step frames until something shows in
 * shared state: the animator's state, the pool's active balls or the enemies' flags. The timing
 * test runs at two frame rates, because the release and the landing are only noticed on whole
 * frames.
 */
#include "engine/anim/Animator.h"
#include "game/actors/ChilAnim.h"
#include "game/actors/PlayerAnimManager.h"
#include "game/actors/PlayerScript.h"
#include "game/actors/SnowBallScript.h"
#include "game/models/FigureAnimations.h"
#include "tests/game/ActorTestSupport.h"

namespace
{

using PlayerAnimManagerTest = ActorTest;

TEST_F(PlayerAnimManagerTest, ThrowsOnlyWhileASongIsPlayed)
{
    engine::Animator* anim = player->playerAnim->anim;
    ASSERT_NE(anim, nullptr);
    for (auto state : {SnowGamePlayManager::GameState::LOADING, SnowGamePlayManager::GameState::GAMEEND,
                       SnowGamePlayManager::GameState::GAMEOVER, SnowGamePlayManager::GameState::PAUSE})
    {
        // The state is set directly, so the only difference between these rounds and the last one
        // is m_gameState. Waiting 30 frames also catches a ball that would be released late.
        game->m_gameState = state;
        player->Throwing();
        Frames(30);
        EXPECT_EQ(InUse("SnowBall"), 0);
        EXPECT_EQ(anim->currentState(), "Idle");
    }
    game->m_gameState = SnowGamePlayManager::GameState::PLAYING;
    player->Throwing();
    Frames(1);
    EXPECT_EQ(anim->currentState(), "Throw");
}

TEST_F(PlayerAnimManagerTest, TheReleaseThrowsThePlayersBallFromTheHandToTheAimedPoint)
{
    player->Throwing();
    const int frames = FramesUntil([&] { return InUse("SnowBall") > 0; }, 60);
    // The release is seen at the end of a frame, so it can show up to a frame after its nominal
    // time; half a step more absorbs rounding.
    EXPECT_LE(frames * FrameStep(), FigureAnimations::PLAYER_RELEASE_TIME + 1.5f * FrameStep());
    ASSERT_EQ(InUse("SnowBall"), 1);
    engine::GameObject* ball = nullptr;
    // The pool's list also holds the inactive balls. The assertion above guarantees one active
    // ball, so the pointer is set when the loop ends.
    for (const auto& ref : pool->m_ListPools.at("SnowBall"))
        if (ref.Get()->activeSelf()) ball = ref.Get();
    auto* script = ball->GetComponent<SnowBallScript>();
    EXPECT_TRUE(script->player);
    EXPECT_EQ(script->indexNode, 0);
    EXPECT_EQ(game->indexNodeHit, 0);
    const engine::Vector3 aim = game->ThrowPosition();
    EXPECT_FLOAT_EQ(script->m_endPos.x, aim.x);
    EXPECT_FLOAT_EQ(script->m_endPos.z, 20.0f);
    EXPECT_LT(ball->transform().position().z, 3.0f); // leaves from the kid, not from the landing point
}

/// The throw at an enemy comes 0.2 s before it reaches the throw line; release and flight must land
/// before then, or the ball is scored against the next enemy. At 60 and at 30 frames a second.
class ThrowTimingTest : public ActorTest, public ::testing::WithParamInterface<double>
{
protected:
    ThrowTimingTest() : ActorTest(MapData::TypeRoad::Winter, engine::HeadlessOptions{.fixedStep = GetParam()}) {}
};

TEST_P(ThrowTimingTest, TheBallLandsWhileItsEnemyIsStillTheTarget)
{
    SnowEnemyScript* first = Spawn();
    Frames(1);
    // The throw routine as the controller runs it: 4.8 s after the spawn.
    struct Thrower : engine::Component
    {
        // The player comes in as a parameter, so the coroutine frame keeps its own copy of the
        // pointer across the wait.
        engine::Coroutine Throw(SnowPlayerScript* p)
        {
            co_await engine::WaitForSeconds(4.8f);
            p->Throwing();
        }
    };
    auto* thrower = engine::GameObject::Create("Thrower")->AddComponent<Thrower>();
    thrower->StartCoroutine(thrower->Throw(player));
    Frames(30);
    SnowEnemyScript* next = Spawn(); // the enemy of a later note, the target once the first is shot
    // Stops at whichever comes first: either enemy being scored or the first one being shot. 400
    // frames are 6.7 s at 60 a second and 13.3 s at 30, so both rates get past the 4.8 s wait.
    FramesUntil([&] { return first->hasAction || next->hasAction || first->m_isShoted; }, 400);
    EXPECT_TRUE(first->hasAction);
    EXPECT_FALSE(next->hasAction);
    // Enemies run towards smaller z and are shot at z 20, so a larger z means the ball came before
    // the throw line.
    EXPECT_GT(first->transform().position().z, 20.0f);
}

// The 0.2 s margin is 12 frames at the first rate but only 6 at the second, where rounding up to
// whole frames costs most.
INSTANTIATE_TEST_SUITE_P(FrameRates, ThrowTimingTest, ::testing::Values(1.0 / 60.0, 1.0 / 30.0));

TEST_F(PlayerAnimManagerTest, DanceSwitchesOnAndOff)
{
    PlayerAnimManager* manager = player->playerAnim;
    manager->Dance();
    Frames(2);
    EXPECT_EQ(manager->anim->currentState(), "Dance");
    manager->DontDance();
    Frames(2);
    EXPECT_EQ(manager->anim->currentState(), "Idle");
}

TEST_F(PlayerAnimManagerTest, TheOtherComponentsFetchWhatIsOnTheirOwnObject)
{
    engine::GameObject* model = player->playerAnim->gameObject();
    auto* second = model->AddComponent<PlayerScript>();
    // Checked with no frame in between: the reference has to be there as soon as AddComponent
    // returns.
    EXPECT_EQ(second->playerAnim, player->playerAnim);
    auto* child = model->AddComponent<ChilAnim>();
    EXPECT_EQ(child->childAnim, player->playerAnim->anim);
    second->Throwing();
    Frames(1);
    EXPECT_EQ(player->playerAnim->anim->currentState(), "Throw");
}

} // namespace
