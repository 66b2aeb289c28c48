/*
 * Steps an Animator by hand on a two-object model and checks its states, its clip events and the
 * pose it gives the arm. The fixture builds the controller and the model, and its two listeners
 * write into a log that the tests count. Triggers and bools are set first and show their effect at
 * the next Advance, while Play names a state directly. The last test lets engine frames supply the
 * time instead of calling Advance.
 */
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "tests/engine/core/EngineTestFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

using engine::AnimationClip;
using engine::Animator;
using engine::AnimatorController;
using engine::TrackProperty;

AnimationClip Clip(std::string name, float duration, bool loop)
{
    AnimationClip clip;
    clip.name = std::move(name);
    clip.duration = duration;
    clip.loop = loop;
    return clip;
}

/// Idle (loops, event "Step" at 0.25 s of 1 s) -> Throw on the trigger (0.5 s, "Release" at 0.1 s, then
/// back to Idle) and Die while the bool holds (swings the arm to 90 degrees).
std::shared_ptr<AnimatorController> ThrowerController()
{
    auto c = std::make_shared<AnimatorController>();
    AnimationClip idle = Clip("Idle", 1.0f, true);
    idle.Event(0.25f, "Step");
    AnimationClip throwing = Clip("Throw", 0.5f, false);
    throwing.Event(0.1f, "Release");
    throwing.Track("Arm", TrackProperty::LocalEulerAngles, {{0.0f, {0, 0, 0}}, {1.0f, {-120, 0, 0}}});
    AnimationClip die = Clip("Die", 0.4f, false);
    die.Track("Arm", TrackProperty::LocalEulerAngles, {{0.0f, {90, 0, 0}}});
    die.Track("Arm", TrackProperty::LocalPosition, {{0.0f, {0, -1, 0}}});
    c->AddState(std::move(idle));
    c->AddState(std::move(throwing));
    c->AddState(std::move(die));
    c->AddBool("Die", false);
    c->AddTransition("Idle", "Throw").OnTrigger("Throw");
    // Needs no condition: it is taken once the Throw clip has ended, and the unused part of the
    // step goes on into Idle.
    c->AddExitTransition("Throw", "Idle");
    c->AddTransition("", "Die").If("Die");
    // Die does not loop and has no exit transition, so an ended Die clip holds until the bool is
    // cleared.
    c->AddTransition("Die", "Idle").IfNot("Die");
    return c;
}

class AnimatorTest : public EngineTest
{
protected:
    AnimatorTest()
    {
        model = engine::GameObject::Create("Model");
        arm = engine::GameObject::Create("Arm", model);
        // A rest position away from the origin lets the pose tests tell an offset from an absolute
        // position.
        arm->transform().SetLocalPosition({0.5f, 1.0f, 0.0f});
        animator = model->AddComponent<Animator>(ThrowerController());
        // The entry carries the state at the moment of the call, so "Release@Throw" also proves
        // that the event fired before the animator moved on to Idle.
        animator->AddEventListener("Release", [this] { log.push_back("Release@" + animator->currentState()); });
        animator->AddEventListener("Step", [this] { log.push_back("Step"); });
    }

    int Count(const std::string& entry) const { return static_cast<int>(std::count(log.begin(), log.end(), entry)); }

    engine::GameObject* model = nullptr;
    engine::GameObject* arm = nullptr;
    Animator* animator = nullptr;
    std::vector<std::string> log;
};

TEST_F(AnimatorTest, TriggerStartsTheStateOnceAndIsConsumed)
{
    EXPECT_EQ(animator->currentState(), "Idle");
    animator->SetTrigger("Throw");
    animator->Advance(0.01f);
    EXPECT_EQ(animator->currentState(), "Throw");
    EXPECT_FALSE(animator->IsTriggerSet("Throw"));
    animator->Advance(0.2f);
    EXPECT_EQ(Count("Release@Throw"), 1);
    animator->Advance(0.35f); // past the end: back to Idle with the rest of the frame
    EXPECT_EQ(animator->currentState(), "Idle");
    // The steps add up to 0.01 + 0.2 + 0.35 = 0.56 s. Throw lasts 0.5 s, so 0.06 s must already
    // have been played in Idle.
    EXPECT_NEAR(animator->stateTime(), 0.06f, 1e-4f);
    EXPECT_EQ(Count("Release@Throw"), 1);
}

// The event sits at 0.1 s, so it is due in the first frame whose end reaches that time: a 0.05 s
// frame gets there on its second step, a 0.3 s frame on its first. A frame that jumps far past the
// moment must neither lose the event nor repeat it.
TEST_F(AnimatorTest, EventsFireExactlyOnceAtTheirMomentWhateverTheFrameLength)
{
    struct Case
    {
        float frame;
        float firstAt; // clip time of the frame in which "Release" must fire
    };
    for (const Case c : {Case{0.01f, 0.1f}, Case{0.05f, 0.1f}, Case{0.3f, 0.3f}, Case{0.45f, 0.45f}})
    {
        animator->Play("Throw");
        // Each case starts with an empty log, because the first entry is what dates the event
        // below.
        log.clear();
        float time = 0.0f;
        float firedAt = -1.0f;
        // The last step may run past the end of Throw. With 0.45 s frames the second step ends at
        // 0.9 s, which is 0.4 s into Idle and past its "Step" event, so the check after the loop
        // counts by name and not by log size.
        while (time < 0.49f)
        {
            animator->Advance(c.frame);
            time += c.frame;
            if (firedAt < 0.0f && !log.empty()) firedAt = time;
        }
        EXPECT_EQ(Count("Release@Throw"), 1) << "frame " << c.frame;
        // The tolerance is a little over the shortest frame, so float rounding in the sum of 0.01
        // s steps may move the event by one frame.
        EXPECT_NEAR(firedAt, c.firstAt, 0.011f) << "frame " << c.frame;
    }
}

TEST_F(AnimatorTest, ALoopFiresItsEventOncePerPassEvenInOneLongFrame)
{
    animator->Advance(0.2f);
    EXPECT_EQ(Count("Step"), 0);
    animator->Advance(0.05f); // exactly at the event
    EXPECT_EQ(Count("Step"), 1);
    // A step of no length stays on the event's moment. The step that arrived there has already
    // fired it, so it must not fire again.
    animator->Advance(0.0f);
    EXPECT_EQ(Count("Step"), 1);
    animator->Advance(2.5f); // 0.25 -> 2.75: passes at 1.25 and 2.25
    EXPECT_EQ(Count("Step"), 3);
    EXPECT_NEAR(animator->stateTime(), 0.75f, 1e-4f);
}

// An event at time 0 has no earlier clip time to be crossed from, so entering the state has to
// count that moment itself.
TEST_F(AnimatorTest, AnEventAtTheStartFiresOnEntry)
{
    auto c = std::make_shared<AnimatorController>();
    c->AddState(Clip("Idle", 1.0f, false));
    c->AddState(Clip("Go", 1.0f, false).Event(0.0f, "Begin"));
    c->AddTransition("Idle", "Go").OnTrigger("Go");
    animator->SetController(c);
    animator->SetTrigger("Go");
    animator->Advance(0.016f);
    animator->Advance(0.016f);
    EXPECT_EQ(Count("Begin"), 0); // no listener of that name: nothing, and no failure
    int begun = 0;
    animator->AddEventListener("Begin", [&] { ++begun; });
    animator->Play("Go");
    animator->Advance(0.0f);
    animator->Advance(0.5f);
    // Counting after both steps leaves open which call fires the event, but the later 0.5 s step
    // must not fire it a second time.
    EXPECT_EQ(begun, 1);
}

TEST_F(AnimatorTest, BoolsDriveStatesBothWays)
{
    animator->SetBool("Die", true);
    animator->Advance(0.016f);
    EXPECT_EQ(animator->currentState(), "Die");
    animator->Advance(1.0f); // an ended clip without a way out holds its last pose
    EXPECT_EQ(animator->currentState(), "Die");
    animator->SetBool("Die", false);
    animator->Advance(0.016f);
    EXPECT_EQ(animator->currentState(), "Idle");
    // A name the controller never declared reads as false and does not fail.
    EXPECT_FALSE(animator->GetBool("Unknown"));
}

TEST_F(AnimatorTest, PosesTheNamedPartRelativeToItsRestPose)
{
    animator->Play("Die");
    animator->Advance(0.3f); // past the blend
    const engine::Vector3 angles = arm->transform().localEulerAngles();
    EXPECT_NEAR(angles.x, 90.0f, 0.1f);
    EXPECT_NEAR(arm->transform().localPosition().y, 0.0f, 1e-4f); // rest 1 plus -1
    // The track's x offset is 0, so x stays at its rest value of 0.5. Taken as an absolute
    // position, the key would have moved the arm to 0.
    EXPECT_NEAR(arm->transform().localPosition().x, 0.5f, 1e-4f);
    animator->SetBool("Die", false);
    animator->Advance(0.5f);
    EXPECT_NEAR(arm->transform().localPosition().y, 1.0f, 1e-4f); // Idle does not move it: back at rest
}

TEST_F(AnimatorTest, ActivationStartsOverFromTheDefaults)
{
    animator->SetBool("Die", true);
    animator->Advance(0.3f);
    // No step follows, so the trigger is still waiting when the model is switched off.
    // Reactivation has to drop it along with the bool.
    animator->SetTrigger("Throw");
    model->SetActive(false);
    model->SetActive(true);
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_FALSE(animator->GetBool("Die"));
    EXPECT_FALSE(animator->IsTriggerSet("Throw"));
    // Die had lowered the arm, and no Advance has run since, so activation itself must put the
    // rest pose back.
    EXPECT_NEAR(arm->transform().localPosition().y, 1.0f, 1e-4f);
}

TEST_F(AnimatorTest, AListenerThatDeactivatesTheModelEndsTheStep)
{
    // This runs in the middle of the 2 s step, at 0.1 s of Throw, with 1.9 s still to play. The
    // fixture's own "Release" listener stays registered and supplies the log entry.
    animator->AddEventListener("Release", [this] { model->SetActive(false); });
    animator->Play("Throw");
    animator->Advance(2.0f);
    EXPECT_EQ(Count("Release@Throw"), 1);
    EXPECT_FALSE(model->activeSelf());
}

TEST_F(AnimatorTest, AdvancesWithTheFrameTime)
{
    animator->SetTrigger("Throw");
    Frames(1); // takes the transition and plays 1/60 s of it
    EXPECT_EQ(animator->currentState(), "Throw");
    // Five frames in total make 5/60 s, about 0.083 s, still short of the event at 0.1 s.
    Frames(4);
    EXPECT_EQ(Count("Release@Throw"), 0);
    Frames(2); // 7/60 s > 0.1 s
    EXPECT_EQ(Count("Release@Throw"), 1);
    animator->RemoveEventListeners(nullptr);
    Frames(60);
    EXPECT_EQ(Count("Release@Throw"), 1);
}

} // namespace
