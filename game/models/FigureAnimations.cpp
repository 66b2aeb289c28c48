/*
 * Builds the figures' movements in code and joins them into one state machine for enemies and one
 * for the player. Clips address parts by their path below the model, such as "Body/ArmR", so the
 * paths must match the names FigureModel::Build gives. Curves and keys use time from 0 to 1 across
 * the clip, while events are placed in seconds. Each controller is made on the first request and
 * then handed out as a shared constant.
 */
#include "game/models/FigureAnimations.h"

#include <cmath>
#include <numbers>

using engine::AnimationClip;
using engine::AnimatorController;
using engine::TrackProperty;
using engine::Vector3;

namespace
{

// One full turn in radians. A sine of TAU * t is 0 at both t = 0 and t = 1, so looping clips join
// without a jump.
constexpr float TAU = 2.0f * std::numbers::pi_v<float>;

// Positive x turns swing a limb forward (toward -z, where the figure looks) and lean the body back.

AnimationClip Clip(const char* name, float duration, bool loop)
{
    AnimationClip clip;
    clip.name = name;
    clip.duration = duration;
    clip.loop = loop;
    return clip;
}

// One loop is two steps. Each arm swings against the leg on its side: at t = 0.25 the left leg is
// at 38 degrees and the left arm at -34, with the right side mirrored.
AnimationClip Running()
{
    AnimationClip c = Clip("Running", 0.5f, true);
    auto swing = [](float amplitude) {
        return [amplitude](float t) { return Vector3{amplitude * std::sin(TAU * t), 0, 0}; };
    };
    c.Curve("LegL", TrackProperty::LocalEulerAngles, swing(38.0f));
    c.Curve("LegR", TrackProperty::LocalEulerAngles, swing(-38.0f));
    c.Curve("Body/ArmL", TrackProperty::LocalEulerAngles, swing(-34.0f));
    c.Curve("Body/ArmR", TrackProperty::LocalEulerAngles, swing(34.0f));
    // The absolute value turns one sine wave into two hops per loop, one for each step, highest at
    // t = 0.25 and 0.75.
    c.Curve("Body", TrackProperty::LocalPosition, [](float t) {
        return Vector3{0, 0.07f * std::fabs(std::sin(TAU * t)), 0};
    });
    // The constant -9 keeps the runner leaning forward while the body twists 6 degrees to either
    // side.
    c.Curve("Body", TrackProperty::LocalEulerAngles, [](float t) {
        return Vector3{-9.0f, 6.0f * std::sin(TAU * t), 0};
    });
    return c;
}

// The sway is the arm swing in degrees, and the arms move in opposite directions. Enemies use 10
// and the player a calmer 4.
AnimationClip Idle(float sway)
{
    AnimationClip c = Clip("Idle", 1.6f, true);
    c.Curve("Body", TrackProperty::LocalPosition, [](float t) { return Vector3{0, 0.025f * std::sin(TAU * t), 0}; });
    c.Curve("Body/ArmL", TrackProperty::LocalEulerAngles, [sway](float t) {
        return Vector3{sway * std::sin(TAU * t), 0, -6.0f};
    });
    c.Curve("Body/ArmR", TrackProperty::LocalEulerAngles, [sway](float t) {
        return Vector3{-sway * std::sin(TAU * t), 0, 6.0f};
    });
    c.Curve("Body/Head", TrackProperty::LocalEulerAngles, [](float t) {
        return Vector3{0, 0, 3.0f * std::sin(TAU * t)};
    });
    return c;
}

/// An overhand throw with the right arm: up behind the head, over the top in a wide arc (so that it shows
/// from behind the kid), release in front, follow through and back down. `release` is the normalised time
/// of the release.
AnimationClip Throw(float duration, float release, float windUp)
{
    AnimationClip c = Clip("Throw", duration, false);
    // The keys must stay in time order, so windUp has to be smaller than the release. For the
    // enemy the release is 0.22 / 0.6, about 0.37, after a wind-up at 0.25, and the follow-through
    // key falls at about 0.53.
    const float r = release;
    // The arm goes round through -180 (straight up) to -360 (down again), so the keys keep counting.
    c.Track("Body/ArmR", TrackProperty::LocalEulerAngles,
            {{0.0f, {-20, 0, 0}},
             {windUp, {-160, 0, 35}},
             {r, {-235, 0, 28}},
             {r + 0.25f * (1 - r), {-290, 0, 12}},
             {1.0f, {-360, 0, 0}}});
    c.Track("Body/ArmL", TrackProperty::LocalEulerAngles,
            {{0.0f, {0, 0, 0}}, {windUp, {50, 0, -20}}, {r, {10, 0, -10}}, {1.0f, {0, 0, 0}}});
    // The body turns 28 degrees into the wind-up and swings to -18 at the release, which puts its
    // weight behind the arm.
    c.Track("Body", TrackProperty::LocalEulerAngles,
            {{0.0f, {0, 0, 0}}, {windUp, {6, 28, 0}}, {r, {-12, -18, 0}}, {1.0f, {0, 0, 0}}});
    c.Track("LegL", TrackProperty::LocalEulerAngles, {{0.0f, {0, 0, 0}}, {r, {22, 0, 0}}, {1.0f, {0, 0, 0}}});
    c.Track("LegR", TrackProperty::LocalEulerAngles, {{0.0f, {0, 0, 0}}, {r, {-14, 0, 0}}, {1.0f, {0, 0, 0}}});
    // Multiplying by the duration turns the fraction back into seconds: 0.1 * 0.4 gives the
    // player's 0.04 s. The event has to coincide with the key at r, or the ball would leave from
    // the wrong arm pose.
    c.Event(release * duration, "Throw");
    return c;
}

// Positive turns lean back, so the figure topples backwards to 82 degrees. The arms are flung up
// by half of the clip, 0.25 s, before the body is down.
AnimationClip Die()
{
    AnimationClip c = Clip("Die", 0.5f, false);
    c.Track("Body", TrackProperty::LocalEulerAngles, {{0.0f, {0, 0, 0}}, {0.4f, {40, 0, 8}}, {1.0f, {82, 0, 6}}});
    c.Track("Body/ArmL", TrackProperty::LocalEulerAngles, {{0.0f, {0, 0, 0}}, {0.5f, {-165, 0, -25}}});
    c.Track("Body/ArmR", TrackProperty::LocalEulerAngles, {{0.0f, {0, 0, 0}}, {0.5f, {-165, 0, 25}}});
    c.Track("Body/Head", TrackProperty::LocalEulerAngles, {{0.0f, {0, 0, 0}}, {1.0f, {-25, 0, 0}}});
    c.Track("LegL", TrackProperty::LocalEulerAngles, {{0.0f, {0, 0, 0}}, {1.0f, {-50, 0, 0}}});
    c.Track("LegR", TrackProperty::LocalEulerAngles, {{0.0f, {0, 0, 0}}, {1.0f, {-35, 0, 0}}});
    return c;
}

AnimationClip Dance()
{
    AnimationClip c = Clip("Dance", 0.8f, true);
    // Both arms point nearly straight up and add the same sine, so they wave to the same side
    // together: the left runs from -45 to 5 degrees, the right from -5 to 45.
    c.Curve("Body/ArmL", TrackProperty::LocalEulerAngles, [](float t) {
        return Vector3{-170, 0, -20.0f + 25.0f * std::sin(TAU * t)};
    });
    c.Curve("Body/ArmR", TrackProperty::LocalEulerAngles, [](float t) {
        return Vector3{-170, 0, 20.0f + 25.0f * std::sin(TAU * t)};
    });
    c.Curve("Body", TrackProperty::LocalPosition, [](float t) {
        return Vector3{0, 0.1f * std::fabs(std::sin(TAU * t)), 0};
    });
    c.Curve("Body", TrackProperty::LocalEulerAngles, [](float t) { return Vector3{0, 0, 10.0f * std::sin(TAU * t)}; });
    // Clamping at 0 lifts this leg only in the first half of the loop; the negated sine below
    // lifts the other in the second half.
    c.Curve("LegL", TrackProperty::LocalEulerAngles, [](float t) {
        return Vector3{18.0f * std::max(0.0f, std::sin(TAU * t)), 0, 0};
    });
    c.Curve("LegR", TrackProperty::LocalEulerAngles, [](float t) {
        return Vector3{18.0f * std::max(0.0f, -std::sin(TAU * t)), 0, 0};
    });
    return c;
}

} // namespace

std::shared_ptr<const AnimatorController> FigureAnimations::Enemy()
{
    // A local static is initialised once, on the first call, even with several threads. The
    // pointer to const stops a figure from changing the controller that the others share.
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddState(Running());
        c->AddState(Idle(10.0f));
        c->AddState(Throw(ENEMY_THROW_LENGTH, ENEMY_RELEASE_TIME / ENEMY_THROW_LENGTH, 0.25f));
        c->AddState(Die());
        c->SetDefaultState("Running");
        c->AddBool("Die", false);
        c->AddBool("Running", false);
        // An empty source name stands for any state, so death can interrupt a run or a throw.
        c->AddTransition("", "Die").If("Die").Blend(0.1f);
        // Clearing the flag puts the figure back on its feet and running, as a reused enemy needs.
        c->AddTransition("Die", "Running").IfNot("Die");
        c->AddTransition("Idle", "Running").If("Running");
        c->AddTransition("", "Throw").OnTrigger("Throw").Blend(0.1f);
        // The throw ends with the arm down, where running starts: no blend, which would spin it round.
        c->AddExitTransition("Throw", "Running").Blend(0.0f);
        return std::shared_ptr<const AnimatorController>(std::move(c));
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> FigureAnimations::Player()
{
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddState(Idle(4.0f));
        // The wind-up key at 0.02 comes after only 8 ms, since the ball has to leave at 40 ms.
        c->AddState(Throw(PLAYER_THROW_LENGTH, PLAYER_RELEASE_TIME / PLAYER_THROW_LENGTH, 0.02f));
        c->AddState(Dance());
        c->SetDefaultState("Idle");
        c->AddBool("Dance", false);
        // Notes can come faster than one whole throw: every trigger starts the throw again (a ball still in
        // the hand leaves first, see PlayerAnimManager).
        c->AddTransition("", "Throw").OnTrigger("Throw").ToSelf().Blend(PLAYER_RELEASE_TIME);
        // The conditional exit is added before the idle one, which has no condition and would
        // match during a dance as well.
        c->AddExitTransition("Throw", "Dance").If("Dance").Blend(0.0f);
        c->AddExitTransition("Throw", "Idle").Blend(0.0f);
        c->AddTransition("Idle", "Dance").If("Dance").Blend(0.15f);
        c->AddTransition("Dance", "Idle").IfNot("Dance").Blend(0.15f);
        return std::shared_ptr<const AnimatorController>(std::move(c));
    }();
    return controller;
}
