/*
 * Runs the transform tweens inside a real engine loop and checks where objects end up, in world
 * and local space. Each test creates its objects in the running engine, starts tweens on their
 * transforms and lets whole frames pass before it looks. The fixture clears tweens on both sides
 * of a test, because they are reached through static calls and not through the engine object.
 */
#include "TweenFixture.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "tests/support/ProcessStateGuard.h"

#include <gtest/gtest.h>
#include <string>

using engine::Ease;
using engine::GameObject;
using engine::Quaternion;
using engine::RotateMode;
using engine::Transform;
using engine::Tweens;
using engine::Vector3;
using tween_test::ExpectNear;

namespace
{
/// A headless engine at 60 frames a second: tweens run in its frame loop.
class TransformTweensTest : public ::testing::Test
{
protected:
    TransformTweensTest() : m_engine(m_backend)
    {
        // Reported without an assert, since gtest's fatal asserts return from the function and
        // cannot be used in a constructor.
        if (auto started = m_engine.Start(); !started) ADD_FAILURE() << started.ErrorText();
        Tweens::KillAll();
        // A fixed seed makes random tweens such as the shake repeat from run to run.
        Tweens::SetRandomSeed(3);
    }
    // The tweens go while the objects they move are still there; the guard then restores the rest.
    ~TransformTweensTest() override
    {
        // A destructor's body runs before its members are destroyed, so the engine is still whole
        // here.
        Tweens::KillAll();
        Tweens::Update(0.0f, 0.0f);
    }

    void Seconds(float seconds)
    {
        // Rounded to the nearest frame: 0.25 s is 15 frames and 1/60 s is one.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) m_engine.RunFrame();
    }

    // Members are destroyed in reverse order: the engine, then the backend it was built on, and
    // the guard last.
    ProcessStateGuard m_state;
    engine::HeadlessBackend m_backend;
    engine::Engine m_engine;
};
} // namespace

TEST_F(TransformTweensTest, WorldAndLocalMovesUnderAMovedAndScaledParent)
{
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetLocalScale(Vector3::one() * 2.0f);
    Transform& world = GameObject::Create("World", parent)->transform();
    Transform& local = GameObject::Create("Local", parent)->transform();
    engine::DOMove(world, {10, 0, 4}, 0.5f);
    engine::DOLocalMove(local, {1, 2, 3}, 0.5f).SetEase(Ease::Linear);
    // Only the local move is checked halfway, because only it was given a linear ease.
    Seconds(0.25f);
    ExpectNear(local.localPosition(), {0.5f, 1, 1.5f});
    Seconds(0.25f);
    ExpectNear(world.position(), {10, 0, 4});
    // The parent sits at x 10 with scale 2, so world (10, 0, 4) is local (0, 0, 2), and local (1,
    // 2, 3) is world (12, 4, 6).
    ExpectNear(world.localPosition(), {0, 0, 2});
    ExpectNear(local.position(), {12, 4, 6});
}

TEST_F(TransformTweensTest, OneAxisMoveLeavesTheOtherAxesToTheirOwners)
{
    // A hop up while the road carries the object along z.
    Transform& t = GameObject::Create("Spectator")->transform();
    t.SetPosition({9.5f, 2, 200});
    engine::DOMoveY(t, 2.15f, 0.1f);
    for (int frame = 0; frame < 12; ++frame)
    {
        // Twelve steps of a third bring z from 200 to 196. The tween covers about the first six;
        // if it wrote the whole position it would undo the steps made meanwhile.
        t.Translate({0, 0, -20.0f / 60.0f});
        Seconds(1.0f / 60.0f);
    }
    ExpectNear(t.position(), {9.5f, 2.15f, 196}, 1e-3f);
}

TEST_F(TransformTweensTest, JumpRotateScaleAndShake)
{
    Transform& model = GameObject::Create("Model")->transform();
    model.SetLocalPosition({0, 0, 0.4f});
    bool landed = false;
    engine::DOLocalJump(model, Vector3::zero(), 1.0f, 1, 0.5f).OnComplete([&] { landed = true; });
    Seconds(0.25f);
    // Only a lower bound on the height halfway through the jump; the exact curve is not pinned
    // down.
    EXPECT_GT(model.localPosition().y, 0.5f);
    Seconds(0.25f);
    EXPECT_TRUE(landed);
    ExpectNear(model.localPosition(), Vector3::zero());

    // Beyond 360 turns all the way round; the fast way to the same rotation does not turn at all.
    Transform& disc = GameObject::Create("Disc")->transform();
    engine::DOLocalRotate(disc, {0, 0, -360}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Transform& still = GameObject::Create("Still")->transform();
    engine::DORotate(still, {0, 360, 0}, 1.0f);
    Seconds(0.5f);
    // Half of -360 is -180, which is the same rotation as 180, so the direction of the turn is not
    // checked.
    EXPECT_NEAR(Quaternion::Angle(disc.localRotation(), Quaternion::Euler(0, 0, 180)), 0.0f, 0.1f);
    EXPECT_NEAR(Quaternion::Angle(still.rotation(), Quaternion::identity()), 0.0f, 0.1f);

    Transform& ship = GameObject::Create("Ship")->transform();
    ship.SetLocalPosition({-30, 0, 300});
    engine::DOScale(ship, 1.842702f, 0.2f).SetEase(Ease::OutElastic);
    engine::DOShakePosition(ship, 6.0f, {0, 1, 0}, 10, 90.0f, false, true);
    Seconds(1.0f);
    ExpectNear(ship.localScale(), Vector3::one() * 1.842702f);
    // The shake is still running but has strength along y only, so x must not change at all.
    EXPECT_FLOAT_EQ(ship.localPosition().x, -30.0f);
    // At 6.1 s the 6 s shake is over and must have put the ship back where it began.
    Seconds(5.1f);
    ExpectNear(ship.localPosition(), {-30, 0, 300});
}

TEST_F(TransformTweensTest, KillByTransformAndDestroyedObjectsStopTheirTweens)
{
    Transform& enemy = GameObject::Create("Enemy")->transform();
    engine::DOMove(enemy, {0, 0, -50}, 5.0f);
    engine::DOScale(enemy, 2.0f, 5.0f);
    EXPECT_TRUE(Tweens::IsTweening(&enemy));
    // The move and the scale both count, as both have this transform as their target.
    EXPECT_EQ(engine::DOKill(enemy), 2);
    EXPECT_FALSE(Tweens::IsTweening(&enemy));

    GameObject* ball = GameObject::Create("Ball");
    bool arrived = false;
    bool killed = false;
    engine::DOMove(ball->transform(), {0, 0, 20}, 0.08f).OnComplete([&] { arrived = true; }).OnKill([&] {
        killed = true;
    });
    // The interval outlasts the one frame run before the destroy (0.02 s against 0.0167), so this
    // scale has not started when its object goes. It must end all the same.
    engine::Tweens::Sequence().AppendInterval(0.02f).Append(engine::DOScale(ball->transform(), 0.0f, 1.0f));
    Seconds(1.0f / 60.0f);
    engine::Destroy(ball);
    Seconds(0.5f); // the setters must not write into the destroyed object (the sanitizer build checks)
    // OnKill reports the early end, while OnComplete stays silent because the move was cut short
    // of its 0.08 s.
    EXPECT_TRUE(killed);
    EXPECT_FALSE(arrived);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}
