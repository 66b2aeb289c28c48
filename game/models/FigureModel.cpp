/*
 * Assembles a figure from pivots and cached meshes. Build makes the bare hierarchy, AddOutfit
 * hangs clothing objects on the parts that Build returned, and AddShadow lays a disc under an
 * object. The mesh functions merge primitives into one mesh whose origin is the pivot it will hang
 * from, so that turning the pivot swings the part. MeshCache shares the results by key, so
 * anything that changes a mesh's shape or colours has to change its key too.
 */
#include "game/models/FigureModel.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldRenderQueue.h"
#include "game/models/MeshCache.h"
#include "game/models/Palette.h"

#include <cmath>

using engine::Color;
using engine::GameObject;
using engine::Mesh;
using engine::MeshBuilder;
using engine::Pose;
using engine::Quaternion;
using engine::Vector3;

namespace
{

// Proportions of the kids: big head, short legs, in world units (a figure stands about 1.9 tall).
constexpr float HIP_Y = 0.62f;
constexpr float SHOULDER_Y = 0.58f; // above the hips
constexpr float SHOULDER_X = 0.36f;
constexpr float NECK_Y = 0.82f;
constexpr float LEG_X = 0.14f;
// Used both for the hand in the sleeve mesh and for the "Hand" object in Build, so the visible
// hand and the ball's starting point stay together.
constexpr float ARM_LENGTH = 0.46f;
constexpr int ROUND = 10; // sides of round parts: low-poly, still friendly

Pose At(float x, float y, float z)
{
    return {{x, y, z}, Quaternion::identity()};
}

// The scale flattens round parts: a sphere of radius 0.315 with y scale 0.68 reaches only about
// 0.21 above its centre.
Pose At(float x, float y, float z, const Vector3& scale)
{
    return {{x, y, z}, Quaternion::identity(), scale};
}

// The position is relative to the parent, so it becomes the pivot about which the new object
// turns.
GameObject* Part(GameObject& parent, const char* name, const Vector3& localPosition)
{
    GameObject* go = GameObject::Create(name, &parent);
    go->transform().SetLocalPosition(localPosition);
    return go;
}

void Show(GameObject& go, std::shared_ptr<const Mesh> mesh)
{
    go.AddComponent<engine::MeshRenderer>(std::move(mesh));
}

// The origin is the hip, so everything lies at or below y 0. One mesh serves both legs and
// therefore has no left or right side.
Mesh LegMesh(const FigureLook& look)
{
    Mesh m;
    if (look.shorts)
    {
        m.Merge(MeshBuilder::Box({0.22f, 0.2f, 0.24f}, look.trousers), At(0, -0.1f, 0));
        m.Merge(MeshBuilder::Cylinder(0.085f, 0.3f, 6, look.skin), At(0, -0.34f, 0));
    }
    else
    {
        m.Merge(MeshBuilder::Box({0.21f, 0.46f, 0.23f}, look.trousers), At(0, -0.23f, 0));
    }
    // Chunky shoes, toes toward the front (-z).
    m.Merge(MeshBuilder::Box({0.23f, 0.14f, 0.32f}, look.shoes), At(0, -0.53f, -0.05f));
    // The sole is 0.005 larger than the shoe in width and length, which keeps its sides from
    // coinciding with the shoe's. Its underside is at -0.61, just above the ground with the hips
    // at 0.62.
    m.Merge(MeshBuilder::Box({0.235f, 0.04f, 0.325f}, Palette::CREAM), At(0, -0.59f, -0.05f));
    return m;
}

Mesh HeadMesh(const FigureLook& look)
{
    Mesh m = MeshBuilder::Sphere(0.3f, ROUND, 7, look.skin);
    // Shifted up and back to leave the face clear: the hair's front is at z 0.04 - 0.31 = -0.27,
    // behind the face at -0.3.
    m.Merge(MeshBuilder::Sphere(0.31f, ROUND, 7, look.hair), At(0, 0.12f, 0.04f, {1.02f, 0.6f, 1.0f}));
    for (float x : {-0.1f, 0.1f})
    {
        m.Merge(MeshBuilder::Box({0.06f, 0.09f, 0.04f}, Palette::INK), At(x, 0.03f, -0.28f));
        // The factor 1.6 puts the cheeks at x 0.16 on either side, outside the eyes at 0.1.
        m.Merge(MeshBuilder::Box({0.08f, 0.04f, 0.03f}, Palette::CHEEK), At(x * 1.6f, -0.08f, -0.25f));
    }
    m.Merge(MeshBuilder::Sphere(0.05f, 6, 4, look.skin * Color(0.92f, 0.85f, 0.82f)), At(0, -0.03f, -0.3f));
    for (float x : {-0.3f, 0.3f}) m.Merge(MeshBuilder::Sphere(0.06f, 6, 4, look.skin), At(x, 0.0f, 0.0f));
    return m;
}

Mesh TorsoMesh(const Outfit& o)
{
    Mesh m;
    if (o.shortSleeves)
    {
        m.Merge(MeshBuilder::Cylinder(0.29f, 0.66f, ROUND, o.coat), At(0, 0.36f, 0));
        // Bands need a larger radius than the body they wrap, here 0.315 against 0.29, or they
        // would vanish inside it.
        m.Merge(MeshBuilder::Cylinder(0.315f, 0.1f, ROUND, o.trim), At(0, 0.42f, 0)); // a stripe
        m.Merge(MeshBuilder::Cylinder(0.16f, 0.06f, ROUND, o.trim), At(0, 0.7f, 0));  // the collar
    }
    else
    {
        // A puffy parka: a wide body, a fur-trimmed hem and hood rim, a zip down the front.
        m.Merge(MeshBuilder::Cylinder(0.33f, 0.7f, ROUND, o.coat), At(0, 0.36f, 0));
        m.Merge(MeshBuilder::Cylinder(0.345f, 0.09f, ROUND, o.trim), At(0, 0.04f, 0));
        m.Merge(MeshBuilder::Cylinder(0.3f, 0.12f, ROUND, o.trim), At(0, 0.72f, 0));
        m.Merge(MeshBuilder::Box({0.04f, 0.56f, 0.03f}, o.trim), At(0, 0.36f, -0.33f));
        for (float y : {0.22f, 0.5f})
            m.Merge(MeshBuilder::Box({0.66f, 0.03f, 0.64f}, o.coat * Color(0.88f, 0.88f, 0.9f)), At(0, y, 0));
    }
    return m;
}

// Holds the hand as well as the sleeve, so with short sleeves it depends on the skin tone and not
// just on the outfit.
Mesh SleeveMesh(const FigureLook& look, const Outfit& o)
{
    Mesh m;
    if (o.shortSleeves)
    {
        m.Merge(MeshBuilder::Box({0.17f, 0.18f, 0.18f}, o.coat), At(0, -0.07f, 0));
        m.Merge(MeshBuilder::Cylinder(0.065f, 0.3f, 6, look.skin), At(0, -0.3f, 0));
        m.Merge(MeshBuilder::Sphere(0.085f, 6, 4, look.skin), At(0, -ARM_LENGTH, 0));
    }
    else
    {
        m.Merge(MeshBuilder::Box({0.17f, 0.4f, 0.18f}, o.coat), At(0, -0.18f, 0));
        m.Merge(MeshBuilder::Cylinder(0.1f, 0.06f, 6, o.trim), At(0, -0.38f, 0));
        // The mittens read hatColor even when the hat is None, so a long-sleeved outfit without a
        // hat still has to set it.
        m.Merge(MeshBuilder::Sphere(0.1f, 6, 4, o.hatColor), At(0, -ARM_LENGTH, 0)); // mittens match the hat
    }
    return m;
}

// Coordinates are relative to the head's centre. Hat shells are wider than the head's radius of
// 0.3 so that they enclose it.
Mesh HatMesh(const Outfit& o)
{
    Mesh m;
    switch (o.hat)
    {
    case Outfit::Hat::None: break;
    case Outfit::Hat::Bobble:
        m.Merge(MeshBuilder::Sphere(0.315f, ROUND, 6, o.hatColor), At(0, 0.17f, 0.03f, {1.0f, 0.68f, 1.0f}));
        m.Merge(MeshBuilder::Cylinder(0.325f, 0.09f, ROUND, o.hatTrim), At(0, 0.15f, 0.02f));
        m.Merge(MeshBuilder::Sphere(0.1f, 6, 4, o.hatTrim), At(0, 0.42f, 0.03f));
        break;
    case Outfit::Hat::Santa:
        // The cone tips backwards by 18 degrees, which brings its peak to about y 0.66, z 0.14.
        // The bobble below is placed there by hand, so a change to the tilt or height has to move
        // it as well.
        m.Merge(MeshBuilder::Cone(0.3f, 0.5f, ROUND, o.hatColor),
                {{0, 0.42f, 0.06f}, Quaternion::Euler(18, 0, 0), Vector3::one()});
        m.Merge(MeshBuilder::Cylinder(0.33f, 0.1f, ROUND, o.hatTrim), At(0, 0.17f, 0.02f));
        m.Merge(MeshBuilder::Sphere(0.08f, 6, 4, o.hatTrim), At(0, 0.64f, 0.15f));
        break;
    case Outfit::Hat::Antlers:
        m.Merge(MeshBuilder::Box({0.66f, 0.06f, 0.08f}, o.hatTrim), At(0, 0.28f, 0));
        for (float side : {-1.0f, 1.0f})
        {
            // The sign follows the side, so both antlers lean outwards instead of in parallel.
            const Quaternion lean = Quaternion::Euler(0, 0, -side * 20.0f);
            m.Merge(MeshBuilder::Box({0.06f, 0.34f, 0.06f}, o.hatColor),
                    {{side * 0.2f, 0.45f, 0}, lean, Vector3::one()});
            m.Merge(MeshBuilder::Box({0.16f, 0.05f, 0.05f}, o.hatColor), At(side * 0.28f, 0.5f, 0));
        }
        // Reaches z -0.4, in front of the face's own nose at -0.35. As part of the hat mesh it
        // comes and goes with this outfit.
        m.Merge(MeshBuilder::Sphere(0.06f, 6, 4, Palette::HEART), At(0, -0.04f, -0.34f)); // the red nose
        break;
    case Outfit::Hat::Cap:
        m.Merge(MeshBuilder::Sphere(0.32f, ROUND, 6, o.hatColor), At(0, 0.16f, 0.03f, {1.0f, 0.74f, 1.0f}));
        m.Merge(MeshBuilder::Box({0.34f, 0.04f, 0.26f}, o.hatTrim), At(0, 0.17f, -0.32f));
        m.Merge(MeshBuilder::Sphere(0.045f, 6, 4, o.hatTrim), At(0, 0.4f, 0.03f));
        break;
    case Outfit::Hat::SunHat:
        m.Merge(MeshBuilder::Cylinder(0.52f, 0.04f, 12, o.hatColor), At(0, 0.16f, 0));
        m.Merge(MeshBuilder::Cylinder(0.27f, 0.18f, ROUND, o.hatColor), At(0, 0.26f, 0));
        m.Merge(MeshBuilder::Cylinder(0.275f, 0.05f, ROUND, o.hatTrim), At(0, 0.2f, 0));
        break;
    case Outfit::Hat::Bandana:
        m.Merge(MeshBuilder::Sphere(0.32f, ROUND, 6, o.hatColor), At(0, 0.16f, 0.03f, {1.0f, 0.62f, 1.0f}));
        // The knot sits at positive z, the back of the head, since the face looks towards -z.
        m.Merge(MeshBuilder::Box({0.1f, 0.16f, 0.05f}, o.hatColor), At(0, 0.04f, 0.32f));
        break;
    }
    return m;
}

Mesh ScarfMesh(const Outfit& o)
{
    Mesh m = MeshBuilder::Cylinder(0.24f, 0.11f, ROUND, o.scarfColor);
    m.Merge(MeshBuilder::Box({0.12f, 0.3f, 0.05f}, o.scarfColor), At(0.1f, -0.14f, -0.26f));
    m.Merge(MeshBuilder::Box({0.125f, 0.04f, 0.055f}, Palette::WHITE), At(0.1f, -0.2f, -0.26f));
    return m;
}

Mesh ShadowMesh(float radius)
{
    Mesh m = MeshBuilder::Cylinder(radius, 0.01f, 12, Palette::SHADOW.WithAlpha(0.28f));
    return m;
}

} // namespace

// The head and arms are children of the body and follow its movement, while the legs hang from the
// model and stay planted when only the body moves.
FigureParts FigureModel::Build(GameObject& parent, const FigureLook& look)
{
    FigureParts p;
    p.model = Part(parent, "Model", Vector3::zero());
    p.legL = Part(*p.model, "LegL", {-LEG_X, HIP_Y, 0});
    p.legR = Part(*p.model, "LegR", {LEG_X, HIP_Y, 0});
    // The builder captures look by reference, which holds because Get runs it, if at all, before
    // returning.
    const auto leg = MeshCache::Get(look.name + "/leg", [&] { return LegMesh(look); });
    Show(*p.legL, leg);
    Show(*p.legR, leg);
    p.body = Part(*p.model, "Body", {0, HIP_Y, 0});
    // The head's origin is its centre, not the neck: 0.82 + 0.26 = 1.08 above the hips, or 1.70
    // above the model's origin.
    p.head = Part(*p.body, "Head", {0, NECK_Y + 0.26f, 0});
    Show(*p.head, MeshCache::Get(look.name + "/head", [&] { return HeadMesh(look); }));
    p.armL = Part(*p.body, "ArmL", {-SHOULDER_X, SHOULDER_Y, 0});
    p.armR = Part(*p.body, "ArmR", {SHOULDER_X, SHOULDER_Y, 0});
    // An empty object without a mesh; as a child of the right arm it follows the throw.
    p.hand = Part(*p.armR, "Hand", {0, -ARM_LENGTH, 0});
    return p;
}

// Each call adds new objects, so one figure can carry several outfits and switch between them. The
// skin lists three to five objects: the coat, two sleeves and, if worn, a hat and a scarf.
Skin FigureModel::AddOutfit(const FigureParts& parts, const FigureLook& look, const Outfit& outfit)
{
    Skin skin;
    // Two different outfits with the same name on the same look would share whichever meshes were
    // built first, so names have to be unique per look.
    const std::string key = look.name + "/" + outfit.name;
    GameObject* torso = Part(*parts.body, "Coat", Vector3::zero());
    Show(*torso, MeshCache::Get(key + "/torso", [&] { return TorsoMesh(outfit); }));
    skin.m_items.push_back(torso);
    const auto sleeve = MeshCache::Get(key + "/sleeve", [&] { return SleeveMesh(look, outfit); });
    for (GameObject* arm : {parts.armL, parts.armR})
    {
        GameObject* s = Part(*arm, "Sleeve", Vector3::zero());
        Show(*s, sleeve);
        skin.m_items.push_back(s);
    }
    if (outfit.hat != Outfit::Hat::None)
    {
        GameObject* hat = Part(*parts.head, "Hat", Vector3::zero());
        Show(*hat, MeshCache::Get(key + "/hat", [&] { return HatMesh(outfit); }));
        skin.m_items.push_back(hat);
    }
    if (outfit.scarf)
    {
        GameObject* scarf = Part(*parts.body, "Scarf", {0, NECK_Y - 0.06f, 0});
        Show(*scarf, MeshCache::Get(key + "/scarf", [&] { return ScarfMesh(outfit); }));
        skin.m_items.push_back(scarf);
    }
    return skin;
}

GameObject* FigureModel::AddShadow(GameObject& parent, float radius)
{
    // Raised by 0.02 so that the thin disc does not coincide with the ground surface.
    GameObject* shadow = Part(parent, "Shadow", {0, 0.02f, 0});
    // The key is the radius in rounded hundredths: 0.35 gives "shadow/35". A radius of 0.352 gives
    // the same key and so gets the disc that was built first.
    auto* renderer = shadow->AddComponent<engine::MeshRenderer>(MeshCache::Get(
        "shadow/" + std::to_string(static_cast<int>(std::lround(radius * 100))), [&] { return ShadowMesh(radius); }));
    renderer->sortingLayer = engine::WorldRenderQueue::GROUND_LAYER + 1;
    renderer->detail = true;
    return shadow;
}
