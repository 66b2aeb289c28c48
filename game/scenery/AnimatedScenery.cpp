/*
 * Builds four pieces of bonus scenery: merged low-poly meshes, the controllers that animate them,
 * and the prefabs that join the two. A prefab function makes its meshes and controller once, then
 * captures the shared pointers in a builder that assembles the objects later. The animated figures
 * hang their parts from a "Rig" child that also carries the Animator, and the clips find parts by
 * child name, so a renamed part needs the same change in its curves. Confetti has no rig: its
 * script gets a list of particle systems instead. The four builders leave their root inactive.
 */
#include "game/scenery/AnimatedScenery.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/WorldRenderQueue.h"
#include "game/models/Palette.h"
#include "game/scenery/ConfettiScript.h"
#include "game/scenery/ReindeerScript.h"
#include "game/scenery/SceneryParts.h"
#include "game/scenery/ShipScript.h"
#include "game/scenery/WhaleScript.h"

#include <cmath>
#include <memory>

namespace scenery
{
namespace
{
using engine::AnimationClip;
using engine::AnimatorController;
using engine::Color;
using engine::GameObject;
using engine::Keyframe;
using engine::Mesh;
using engine::MeshBuilder;
using engine::Prefab;
using engine::TrackProperty;
using engine::Vector3;

constexpr float TAU = 6.2831853f;

// A sine swing around zero. For whole `cycles` it is zero at both t = 0 and t = 1, so a looping
// clip restarts without a jump. With one cycle the full amplitude comes at t = 0.25, with two at t
// = 0.125.
Vector3 Wave(float t, const Vector3& amplitude, float cycles = 1.0f)
{
    return amplitude * std::sin(t * TAU * cycles);
}

// ---- Reindeer ----

Mesh ReindeerBody(bool autumn)
{
    const Color fur = autumn ? Palette::ORANGE_DARK : Palette::HAIR_BROWN;
    Mesh m = MeshBuilder::Sphere(0.8f, 8, 5, fur);
    // The figure looks along -z: head, muzzle and nose lie at negative z, the tail at positive z.
    // New parts have to keep to that.
    m.Transform({{0, 1.7f, 0}, engine::Quaternion::identity(), {0.9f, 0.8f, 1.5f}});
    Put(m, MeshBuilder::Sphere(0.45f, 7, 4, Palette::CREAM), {0, 1.5f, -0.2f}, {}, {1.0f, 0.7f, 1.6f});
    Put(m, MeshBuilder::Box({0.4f, 0.9f, 0.4f}, fur), {0, 2.35f, -0.95f}, {-30, 0, 0});
    Put(m, MeshBuilder::Sphere(0.36f, 7, 4, fur), {0, 2.85f, -1.25f}, {}, {0.9f, 0.9f, 1.3f});
    Put(m, MeshBuilder::Sphere(0.13f, 5, 3, autumn ? Palette::INK : Palette::HEART), {0, 2.78f, -1.72f});
    for (float x : {-0.16f, 0.16f}) Put(m, MeshBuilder::Sphere(0.05f, 4, 3, Palette::INK), {x, 2.98f, -1.5f});
    // Antlers: a beam and two tines each side.
    for (float side : {-1.0f, 1.0f})
    {
        // The sideways tilt changes sign with `side` along with the x offset; mirroring the offset
        // alone would make both antlers lean the same way.
        Put(m, MeshBuilder::Box({0.08f, 0.7f, 0.08f}, Palette::SAND_DARK), {side * 0.25f, 3.35f, -1.1f},
            {0, 0, -side * 25});
        Put(m, MeshBuilder::Box({0.07f, 0.4f, 0.07f}, Palette::SAND_DARK), {side * 0.5f, 3.6f, -1.25f},
            {-30, 0, -side * 60});
        Put(m, MeshBuilder::Box({0.07f, 0.35f, 0.07f}, Palette::SAND_DARK), {side * 0.38f, 3.75f, -0.95f},
            {20, 0, -side * 10});
        Put(m, MeshBuilder::Cone(0.1f, 0.3f, 4, fur), {side * 0.3f, 3.05f, -1.15f}, {0, 0, -side * 70});
    }
    Put(m, MeshBuilder::Sphere(0.16f, 5, 3, Palette::WHITE), {0, 1.95f, 1.15f});
    if (!autumn) Put(m, MeshBuilder::Cylinder(0.42f, 0.16f, 8, Palette::HEART), {0, 2.1f, -0.85f}, {-30, 0, 0});
    return m;
}

Mesh ReindeerLeg(bool autumn)
{
    // Hangs from its hip at the origin.
    Mesh m = MeshBuilder::Box({0.2f, 1.2f, 0.22f}, autumn ? Palette::ORANGE_DARK : Palette::HAIR_BROWN);
    m.Transform(At({0, -0.6f, 0}));
    // The hoof's underside is 1.2 + 0.08 = 1.28 below the hip. ReindeerPrefab puts the hips at
    // 1.3, which leaves the feet 0.02 above the ground; a longer leg needs a higher hip.
    Put(m, MeshBuilder::Box({0.24f, 0.16f, 0.28f}, Palette::HAIR_DARK), {0, -1.2f, -0.02f});
    return m;
}

std::shared_ptr<const AnimatorController> ReindeerController()
{
    auto controller = std::make_shared<AnimatorController>();
    AnimationClip idle{"Idle", 2.4f, true, {}, {}};
    idle.Curve("Body", TrackProperty::LocalEulerAngles, [](float t) { return Wave(t, {3.0f, 0, 0}); });
    AnimationClip fly{"Fly", 2.6f, false, {}, {}};
    // A big leap: up, a loop of the sky, and down where it stood.
    fly.Curve("", TrackProperty::LocalPosition, [](float t) { return Vector3{0, 7.0f * std::sin(t * 3.1415927f), 0}; });
    // The pitch is -25 degrees at t = 0.25, level at the top of the leap and +25 at t = 0.75,
    // while the turn runs evenly through 360 degrees.
    fly.Curve("", TrackProperty::LocalEulerAngles, [](float t) {
        return Vector3{-25.0f * std::sin(t * TAU), 360.0f * t, 0};
    });
    // These names must match the ones ReindeerPrefab gives its leg models.
    for (const char* leg : {"LegFL", "LegFR", "LegBL", "LegBR"})
    {
        // The fourth letter tells front from back: "LegFL" has 'F' there, "LegBL" has 'B'. A
        // different prefix length would break this test.
        const bool front = leg[3] == 'F';
        fly.Curve(leg, TrackProperty::LocalEulerAngles, [front](float t) {
            const float tuck = std::sin(t * 3.1415927f);
            // Front and hind legs swing in opposite directions, 60 degrees at the top of the leap,
            // and hang straight again at both ends because the sine is zero there.
            return Vector3{(front ? -60.0f : 60.0f) * tuck, 0, 0};
        });
    }
    controller->AddState(std::move(idle));
    controller->AddState(std::move(fly));
    controller->AddTransition("", "Fly").OnTrigger("Fly");
    // Without this exit the reindeer would stay in Fly once its leap is over.
    controller->AddExitTransition("Fly", "Idle");
    return controller;
}

// ---- Ship ----

Mesh ShipHull(bool spring)
{
    const Color hull = spring ? Palette::WHITE : Palette::HEART;
    Mesh m = MeshBuilder::Box({3.2f, 1.4f, 9.0f}, hull);
    m.Transform(At({0, 0.5f, 0}));
    // A three-sided cylinder as tall as the hull box makes the pointed bow at the -z end.
    Put(m, MeshBuilder::Cylinder(1.6f, 1.4f, 3, hull), {0, 0.5f, -4.5f}, {0, 90, 0}, {1.0f, 1.0f, 0.9f});
    // Slightly wider and longer than the hull (3.3 against 3.2, 9.1 against 9.0), so that its
    // sides stand out instead of sharing a plane with the hull and flickering.
    Put(m, MeshBuilder::Box({3.3f, 0.3f, 9.1f}, Palette::WHITE), {0, 1.25f, 0});
    Put(m, MeshBuilder::Box({2.4f, 1.5f, 3.0f}, Palette::CREAM), {0, 2.1f, 1.8f});
    Put(m, MeshBuilder::Box({2.5f, 0.25f, 3.1f}, Palette::BLUE_DARK), {0, 2.95f, 1.8f});
    // Three window bands at z = 0.8, 1.8 and 2.8. At 2.45 wide they show 0.025 beyond each side of
    // the 2.4 wide cabin.
    for (int i = 0; i < 3; ++i)
        Put(m, MeshBuilder::Box({2.45f, 0.35f, 0.4f}, Palette::ICE_300),
            {0, 2.3f, 0.8f + 1.0f * static_cast<float>(i)});
    Put(m, MeshBuilder::Cylinder(0.45f, 1.6f, 8, Palette::GOLD), {0, 3.8f, 2.2f});
    Put(m, MeshBuilder::Cylinder(0.47f, 0.4f, 8, Palette::INK), {0, 4.5f, 2.2f});
    Put(m, MeshBuilder::Cylinder(0.1f, 6.0f, 6, Palette::HAIR_BROWN), {0, 4.2f, -1.8f});
    Mesh sail = MeshBuilder::Quad(3.0f, 4.0f, Palette::CREAM);
    sail.doubleSided = true;
    Put(m, sail, {0, 4.6f, -2.3f}, {0, 90, 0});
    Put(m, MeshBuilder::Box({0.05f, 0.5f, 0.8f}, Palette::GOLD), {0, 7.3f, -2.2f});
    // The sail is a flat quad inside the merged mesh, so the whole mesh has to draw both faces or
    // the sail would vanish from behind.
    m.doubleSided = true;
    return m;
}

// Sailing lasts as long as a bool is set, unlike the leaps of the reindeer and the whale, which a
// trigger starts. The bool and the state are both called "Run": the conditions test the bool, the
// transitions name the states.
std::shared_ptr<const AnimatorController> ShipController()
{
    auto controller = std::make_shared<AnimatorController>();
    controller->AddBool("Run");
    AnimationClip idle{"Idle", 4.0f, true, {}, {}};
    idle.Curve("Hull", TrackProperty::LocalEulerAngles, [](float t) { return Wave(t, {0, 0, 1.5f}); });
    AnimationClip run{"Run", 3.0f, true, {}, {}};
    // Sailing: rolling and pitching over the swell.
    run.Curve("Hull", TrackProperty::LocalEulerAngles, [](float t) {
        // The hull pitches twice for each roll. Both terms are zero at the ends of the clip, which
        // keeps the loop smooth.
        return Vector3{2.5f * std::sin(t * TAU * 2.0f), 0, 5.0f * std::sin(t * TAU)};
    });
    run.Curve("Hull", TrackProperty::LocalPosition, [](float t) { return Wave(t, {0, 0.25f, 0}, 2.0f); });
    controller->AddState(std::move(idle));
    controller->AddState(std::move(run));
    // The bool can change in the middle of a roll, with the hull tilted up to 5 degrees; the blend
    // eases it into the other clip instead of snapping.
    controller->AddTransition("Idle", "Run").If("Run").Blend(0.6f);
    controller->AddTransition("Run", "Idle").IfNot("Run").Blend(0.6f);
    return controller;
}

// ---- Whale ----

Mesh WhaleBody()
{
    Mesh m = MeshBuilder::Sphere(1.6f, 10, 6, Palette::BLUE_DARK);
    m.Transform({{0, 0, 0}, engine::Quaternion::identity(), {1.0f, 0.85f, 2.2f}});
    Put(m, MeshBuilder::Sphere(1.2f, 9, 5, Palette::ICE_300), {0, -0.55f, -0.6f}, {}, {0.95f, 0.6f, 2.0f});
    for (float side : {-1.0f, 1.0f})
    {
        Put(m, MeshBuilder::Box({1.6f, 0.12f, 0.7f}, Palette::BLUE_DARK), {side * 1.6f, -0.5f, -0.8f},
            {0, side * 25, side * -25});
        Put(m, MeshBuilder::Sphere(0.12f, 5, 3, Palette::INK), {side * 0.95f, 0.1f, -2.6f});
    }
    Put(m, MeshBuilder::Cone(0.35f, 0.6f, 5, Palette::BLUE_DARK), {0, 1.4f, 0.6f}, {-30, 0, 0});
    return m;
}

Mesh WhaleTail()
{
    // Hinged at the origin, reaching back along +z.
    Mesh m = MeshBuilder::Cone(0.8f, 2.6f, 8, Palette::BLUE_DARK);
    // The cone stands on the y axis around its centre. Turning it 90 degrees lays it along z, and
    // moving it by half its length, 1.3, brings its base to the hinge.
    m.Transform({{0, 0, 1.3f}, engine::Quaternion::Euler(90, 0, 0)});
    for (float side : {-1.0f, 1.0f})
        Put(m, MeshBuilder::Box({1.8f, 0.14f, 0.9f}, Palette::BLUE_DARK), {side * 0.8f, 0, 2.7f}, {0, side * -30, 0});
    return m;
}

std::shared_ptr<const AnimatorController> WhaleController()
{
    auto controller = std::make_shared<AnimatorController>();
    // Swimming, only the back shows: the whale is flattened into a hump at the waterline.
    AnimationClip swim{"Swim", 3.0f, true, {}, {}};
    swim.Curve("", TrackProperty::LocalScale, [](float t) {
        return Vector3{1.0f, 0.35f + 0.05f * std::sin(t * TAU), 1.0f};
    });
    swim.Curve("Tail", TrackProperty::LocalEulerAngles, [](float t) { return Wave(t, {18.0f, 0, 0}); });
    AnimationClip jump{"Jump", 2.4f, false, {}, {}};
    jump.Curve("", TrackProperty::LocalPosition, [](float t) {
        // The height peaks at 8 halfway and returns to zero, while z runs steadily to -6, so the
        // whale comes down six units from where it left the water.
        return Vector3{0, 8.0f * std::sin(t * 3.1415927f), -6.0f * t};
    });
    // The pitch runs evenly from -40 to +40 degrees and is level at the peak: -40 + 80 * 0.5 = 0.
    jump.Curve("", TrackProperty::LocalEulerAngles, [](float t) { return Vector3{-40.0f + 80.0f * t, 0, 0}; });
    jump.Curve("", TrackProperty::LocalScale, [](float t) {
        // Tripling the sine and capping it at 1 gives the whale its full height early: the cap is
        // reached at about t = 0.11 and held until about 0.89. At both ends `out` is zero, so the
        // scale is 0.35, the middle of the swimming range, and the change of clip hardly shows.
        const float out = std::fmin(1.0f, std::sin(t * 3.1415927f) * 3.0f);
        return Vector3{1.0f, 0.35f + 0.65f * out, 1.0f};
    });
    jump.Curve("Tail", TrackProperty::LocalEulerAngles, [](float t) { return Wave(t, {30.0f, 0, 0}, 2.0f); });
    controller->AddState(std::move(swim));
    controller->AddState(std::move(jump));
    controller->AddTransition("", "Jump").OnTrigger("Jump");
    controller->AddExitTransition("Jump", "Swim");
    return controller;
}

/// The placed root of celebrating scenery, at `pos`.
template <class Script> Script* PlacedRoot(GameObject& root, const Vector3& pos)
{
    // `Script` has to derive from OtherObject, which owns the two fields set here.
    auto* script = root.AddComponent<Script>();
    script->pos = pos;
    // The default is true, which would mark this as a scrolling prop instead of one placed once.
    script->isPool = false;
    return script;
}

} // namespace

Prefab ReindeerPrefab(std::string name, const Vector3& pos, bool autumn)
{
    auto body = Share(ReindeerBody(autumn));
    auto leg = Share(ReindeerLeg(autumn));
    auto controller = ReindeerController();
    // The right one looks across the road to the left, the left one to the right.
    const float facing = pos.x > 0 ? -120.0f : 120.0f;
    // Capturing by value keeps the meshes and the controller alive after this function returns,
    // for whenever the builder runs.
    return Prefab(std::move(name), [=](GameObject& root) {
        auto* script = PlacedRoot<ReindeerScript>(root, pos);
        GameObject* rig = GameObject::Create("Rig", &root);
        rig->transform().SetLocalEulerAngles({0, facing, 0});
        AddModel(*rig, body, {}, 0, "Body");
        const struct
        {
            const char* name;
            Vector3 hip;
        } legs[] = {{"LegFL", {-0.35f, 1.3f, -0.75f}},
                    {"LegFR", {0.35f, 1.3f, -0.75f}},
                    {"LegBL", {-0.35f, 1.3f, 0.8f}},
                    {"LegBR", {0.35f, 1.3f, 0.8f}}};
        for (const auto& l : legs) AddModel(*rig, leg, l.hip, 0, l.name);
        script->anim = rig->AddComponent<engine::Animator>(controller);
        root.SetActive(false);
    });
}

Prefab ShipPrefab(std::string name, const Vector3& pos, bool spring)
{
    auto hull = Share(ShipHull(spring));
    auto controller = ShipController();
    return Prefab(std::move(name), [=](GameObject& root) {
        auto* script = PlacedRoot<ShipScript>(root, pos);
        GameObject* rig = GameObject::Create("Rig", &root);
        // The heading sits on the rig while the clips turn only its "Hull" child, so rolling and
        // pitching never overwrite it.
        rig->transform().SetLocalEulerAngles({0, 200.0f, 0});
        AddModel(*rig, hull, {}, 0, "Hull");
        script->animator = rig->AddComponent<engine::Animator>(controller);
        root.SetActive(false);
    });
}

Prefab WhalePrefab(std::string name, const Vector3& pos)
{
    auto body = Share(WhaleBody());
    auto tail = Share(WhaleTail());
    auto foam = Share(MeshBuilder::Cylinder(3.2f, 0.05f, 10, Palette::ICE_50));
    auto controller = WhaleController();
    return Prefab(std::move(name), [=](GameObject& root) {
        auto* script = PlacedRoot<WhaleScript>(root, pos);
        // The foam is a child of the root, not of the rig, so it stays on the water while the
        // whale leaps. Its layer lies above the three that a road segment uses.
        AddModel(root, foam, {0, 0.02f, 0}, engine::WorldRenderQueue::GROUND_LAYER + 3, "Foam")
            ->transform()
            .SetLocalScale({1.0f, 1.0f, 1.8f});
        GameObject* rig = GameObject::Create("Rig", &root);
        rig->transform().SetLocalEulerAngles({0, 160.0f, 0});
        AddModel(*rig, body, {}, 0, "Body");
        // The hinge at z = 3.0 is inside the body, which reaches back to 1.6 * 2.2 = 3.52, so the
        // joint is covered.
        AddModel(*rig, tail, {0, 0.1f, 3.0f}, 0, "Tail");
        script->anim = rig->AddComponent<engine::Animator>(controller);
        root.SetActive(false);
    });
}

Prefab ConfettiPrefab(std::string name, const Vector3& pos)
{
    return Prefab(std::move(name), [=](GameObject& root) {
        auto* script = PlacedRoot<ConfettiScript>(root, pos);
        // One colour per burst: the loop below indexes this array, so more bursts need more
        // colours.
        const Color colors[] = {Palette::GOLD, Palette::GEM_PINK, Palette::BLUE, Palette::GREEN, Palette::HEART};
        for (int i = 0; i < 5; ++i)
        {
            GameObject* burst = GameObject::Create("Burst", &root);
            // The bursts stand at x = -6, -3, 0, 3 and 6, with the second and fourth 6 units
            // further along z.
            burst->transform().SetLocalPosition(
                {(static_cast<float>(i) - 2.0f) * 3.0f, 0, static_cast<float>(i % 2) * 6.0f});
            engine::ParticleSettings confetti;
            confetti.burstCount = 40;
            confetti.startLifetime = {2.2f, 3.2f};
            // Below the HUD's top bar: the lives and the score stay clear of it.
            confetti.startSpeed = {3.0f, 6.5f};
            confetti.startSize = {0.3f, 0.5f};
            confetti.startColor = colors[i];
            // Gravity and start speed together set the height: a piece shot straight up at 6.5
            // rises 6.5 * 6.5 / (2 * 4), about 5.3 units.
            confetti.gravity = {0.0f, -4.0f, 0.0f};
            confetti.colorOverLifetime = engine::Gradient(Color::white(), Color::white().WithAlpha(0.0f));
            auto* particles = burst->AddComponent<engine::ParticleSystem>(confetti);
            // Otherwise a burst would go off when the object is activated; ConfettiScript plays
            // the systems in its list when the bonus text is due.
            particles->playOnAwake = false;
            script->bursts.push_back(particles);
        }
        root.SetActive(false);
    });
}

} // namespace scenery
