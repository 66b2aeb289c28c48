// The winter road and its autumn variant: a packed-snow (or gravel) road through fields, pines on the
// edges, snowmen or pumpkins, lamp posts, gifts or hay, cheering spectators, igloos or huts, reindeer
// that leap at a bonus, and a mountain range on the horizon.
#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/WorldRenderQueue.h"
#include "game/models/Palette.h"
#include "game/scenery/AnimatedScenery.h"
#include "game/scenery/OtherObject.h"
#include "game/scenery/SceneryParts.h"
#include "game/scenery/SceneryProps.h"
#include "game/scenery/SeasonScenery.h"
#include "game/scenery/SeasonTheme.h"

#include <cstdint>

namespace scenery
{
namespace
{
using engine::Color;
using engine::GameObject;
using engine::Mesh;
using engine::MeshBuilder;
using engine::Prefab;
using engine::Vector3;
using engine::WorldRenderQueue;

// The colours that turn the snow road into an autumn one. Look fills them by position, so the
// order here and in both of its lists has to agree. The alpha of `cap` also acts as a switch: it
// is clear in autumn, and BuildWinterTheme then leaves the near mountains uncapped.
struct WinterLook
{
    bool autumn = false;
    Color road;
    Color roadMark;
    Color bank;
    Color field;
    Color fieldPatch;
    Color needles;
    Color cap; // snow on tops, clear in autumn
    Color mountain;
    Color mountainFar;
    Color mountainCap;
};

WinterLook Look(bool autumn)
{
    if (!autumn)
        return {false,           Palette::ICE_100, Palette::ICE_300, Palette::SNOW,    Palette::SNOW, Palette::ICE_100,
                Palette::FOREST, Palette::SNOW,    Palette::ICE_300, Palette::ICE_500, Palette::SNOW};
    return {true,
            Color::FromHex(0xB7A48F),
            Palette::CREAM,
            Color::FromHex(0xC98A4B),
            Color::FromHex(0xE0A560),
            Color::FromHex(0xD08E4C),
            Palette::FOREST,
            Color::clear(),
            Color::FromHex(0xB77A6A),
            Palette::DUSK_VIOLET,
            Palette::CREAM};
}

// The plane is cut into 2 by 12 tiles, each 7 wide and about 6.8 long. It is centred on its
// origin, so the shift of -41 spreads it from z 0 to -82.
Mesh RoadSegment(const WinterLook& look)
{
    // 82 units back from the segment's origin, its far end: a segment leaves the ring (at z 0) only once it
    // lies wholly behind the player. Tiles keep painter's sorting right.
    Mesh surface = MeshBuilder::Plane(2.0f * ROAD_HALF_WIDTH, 82.0f, look.road, 2, 12);
    surface.Transform(At({0, 0, -41.0f}));
    return surface;
}

// Each side has two tracks 0.9 apart, which run the whole 82 units. The dashes repeat every 10.25,
// an eighth of that length, so their spacing carries on into a segment laid end to end with this
// one.
Mesh RoadMarks(const WinterLook& look)
{
    Mesh marks;
    // Runner tracks down both lanes and a dashed middle line.
    for (float x : {-3.5f, -2.6f, 2.6f, 3.5f})
        Put(marks, MeshBuilder::Plane(0.22f, 82.0f, look.roadMark, 1, 12), {x, 0.0f, -41.0f});
    for (int i = 0; i < 8; ++i)
        Put(marks, MeshBuilder::Plane(0.35f, 5.0f, look.autumn ? Palette::WHITE : Palette::ICE_500, 1, 1),
            {0.0f, 0.0f, -5.0f - 10.25f * static_cast<float>(i)});
    return marks;
}

Mesh SnowBanks(const WinterLook& look)
{
    // Low ridges of ploughed snow along both edges, in pieces so that they sort well.
    Mesh banks;
    for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < 6; ++i)
        {
            // Six pieces of 13.67 make up the 82 units: the first is centred at -6.8, the last at
            // -75.15, ending close to -82. The quarter turn lays each cylinder along the road, and
            // the 0.45 scale, on the axis that becomes vertical, flattens it into a ridge.
            const float z = -6.8f - 13.67f * static_cast<float>(i);
            Put(banks, MeshBuilder::Cylinder(0.75f, 13.67f, 7, look.bank), {side * (ROAD_HALF_WIDTH + 0.7f), 0.0f, z},
                {90, 0, 0}, {1.0f, 1.0f, 0.45f});
        }
    return banks;
}

// Built upwards from three overlapping balls, with the face on the -z side, towards the player.
// The middle ball starts at 1.3 while the lower one ends at 1.7, so no gap shows between them.
Mesh Snowman()
{
    Mesh m = MeshBuilder::Sphere(0.9f, 9, 6, Palette::SNOW);
    m.Transform(At({0, 0.8f, 0}));
    Put(m, MeshBuilder::Sphere(0.65f, 9, 6, Palette::SNOW), {0, 1.95f, 0});
    Put(m, MeshBuilder::Sphere(0.45f, 8, 5, Palette::SNOW), {0, 2.85f, 0});
    Put(m, MeshBuilder::Cylinder(0.5f, 0.18f, 8, Palette::HEART), {0, 2.45f, 0});
    Put(m, MeshBuilder::Box({0.22f, 0.6f, 0.08f}, Palette::HEART_DARK), {0.25f, 2.2f, -0.5f}, {0, 0, 10});
    Put(m, MeshBuilder::Cylinder(0.48f, 0.06f, 8, Palette::INK), {0, 3.22f, 0});
    Put(m, MeshBuilder::Cylinder(0.3f, 0.5f, 8, Palette::INK), {0, 3.5f, 0});
    Put(m, MeshBuilder::Cone(0.08f, 0.45f, 6, Palette::ORANGE), {0, 2.85f, -0.6f}, {-90, 0, 0});
    for (float x : {-0.16f, 0.16f}) Put(m, MeshBuilder::Sphere(0.06f, 5, 3, Palette::INK), {x, 3.0f, -0.38f});
    for (float y : {1.7f, 2.0f}) Put(m, MeshBuilder::Sphere(0.07f, 5, 3, Palette::INK), {0, y, -0.62f});
    // Stick arms.
    Put(m, MeshBuilder::Box({1.0f, 0.08f, 0.08f}, Palette::HAIR_BROWN), {0.95f, 2.2f, 0}, {0, 0, 25});
    Put(m, MeshBuilder::Box({1.0f, 0.08f, 0.08f}, Palette::HAIR_BROWN), {-0.95f, 2.2f, 0}, {0, 0, -25});
    return m;
}

Mesh Pumpkins()
{
    Mesh m;
    const Color shades[] = {Palette::ORANGE, Palette::ORANGE_DARK, Palette::GOLD_DARK};
    const Vector3 at[] = {{0, 0.5f, 0}, {0.95f, 0.4f, 0.3f}, {-0.6f, 0.35f, 0.7f}};
    for (int i = 0; i < 3; ++i)
    {
        // s goes 1.0, 0.8, 0.6 and scales both the body and the height of the stem above it, so
        // the stem stays attached: the last body ends 0.29 above its centre, and the stem, centred
        // at 0.33, dips into it.
        const float s = 1.0f - 0.2f * static_cast<float>(i);
        Put(m, MeshBuilder::Sphere(0.6f, 8, 5, shades[i]), at[i], {0, 15.0f * i, 0}, {s * 1.2f, s * 0.8f, s * 1.2f});
        Put(m, MeshBuilder::Cylinder(0.07f, 0.3f, 5, Palette::GREEN_DARK), at[i] + Vector3{0, 0.55f * s, 0});
    }
    Put(m, MeshBuilder::Box({1.4f, 0.9f, 1.0f}, Palette::SAND_DARK), {0.2f, 0.45f, -1.3f}, {0, 20, 0});
    return m;
}

Mesh LampPost(bool autumn)
{
    Mesh m = MeshBuilder::Cylinder(0.14f, 4.2f, 8, autumn ? Palette::INK_SOFT : Palette::WHITE);
    m.Transform(At({0, 2.1f, 0}));
    // The winter stripes have a radius of 0.15 against the post's 0.14, or they would vanish
    // inside it. They are 0.28 high and repeat every 0.65; the topmost ends at 3.79, below the
    // arm.
    if (!autumn)
        for (int i = 0; i < 6; ++i)
            Put(m, MeshBuilder::Cylinder(0.15f, 0.28f, 8, Palette::HEART),
                {0, 0.4f + 0.65f * static_cast<float>(i), 0});
    Put(m, MeshBuilder::Cylinder(0.35f, 0.2f, 8, Palette::INK), {0, 0.1f, 0});
    Put(m, MeshBuilder::Box({0.9f, 0.1f, 0.1f}, Palette::INK), {-0.4f, 4.1f, 0});
    Put(m, MeshBuilder::Box({0.42f, 0.5f, 0.42f}, Palette::GOLD_LIGHT), {-0.8f, 3.75f, 0});
    Put(m, MeshBuilder::Cone(0.38f, 0.3f, 4, Palette::INK), {-0.8f, 4.15f, 0}, {0, 45, 0});
    if (!autumn) Put(m, MeshBuilder::Cone(0.3f, 0.18f, 4, Palette::SNOW), {-0.8f, 4.36f, 0}, {0, 45, 0});
    return m;
}

Mesh Gifts()
{
    Mesh m;
    struct Box
    {
        Vector3 at;
        float size;
        Color color;
        float turn;
    };
    const Box boxes[] = {{{0, 0.55f, 0}, 1.1f, Palette::HEART, 10},
                         {{1.05f, 0.4f, 0.2f}, 0.8f, Palette::GREEN, -20},
                         {{0.15f, 1.45f, 0.05f}, 0.7f, Palette::BLUE, 35},
                         {{-0.9f, 0.3f, 0.4f}, 0.6f, Palette::GEM_VIOLET, 5}};
    for (const Box& b : boxes)
    {
        Put(m, MeshBuilder::Box({b.size, b.size, b.size}, b.color), b.at, {0, b.turn, 0});
        // The two ribbons cross at right angles and share the box's turn. They are 0.02 larger
        // than the box, so they stand out by 0.01 on each side; at equal size their faces would
        // coincide with the box's.
        Put(m, MeshBuilder::Box({b.size + 0.02f, b.size + 0.02f, b.size * 0.18f}, Palette::GOLD), b.at, {0, b.turn, 0});
        Put(m, MeshBuilder::Box({b.size * 0.18f, b.size + 0.02f, b.size + 0.02f}, Palette::GOLD), b.at, {0, b.turn, 0});
    }
    return m;
}

Mesh Igloo()
{
    Mesh m = MeshBuilder::Sphere(2.4f, 10, 8, Palette::ICE_50);
    // Only the upper half shows above the snow.
    m.Transform(At({0, -0.2f, 0}));
    Put(m, MeshBuilder::Cylinder(0.9f, 1.6f, 8, Palette::ICE_100), {0, 0.6f, -2.1f}, {90, 0, 0}, {1, 1, 1});
    // The dark cylinder is narrower than the tunnel but reaches z -3.05, where the tunnel ends at
    // -2.9, so its end shows as the doorway.
    Put(m, MeshBuilder::Cylinder(0.6f, 1.7f, 8, Palette::INK_SOFT), {0, 0.5f, -2.2f}, {90, 0, 0});
    return m;
}

Mesh Cabin()
{
    Mesh m = MeshBuilder::Box({4.0f, 2.6f, 3.2f}, Palette::ORANGE_DARK);
    m.Transform(At({0, 1.3f, 0}));
    // The 1.8-high roof is centred at 3.5 and so starts at 2.6, the top of the walls. The chimney
    // reaches 4.7, above the roof's peak at 4.4.
    Put(m, MeshBuilder::Cone(3.3f, 1.8f, 4, Palette::HEART_DARK), {0, 3.5f, 0}, {0, 45, 0}, {1.0f, 1.0f, 0.8f});
    Put(m, MeshBuilder::Box({0.9f, 1.6f, 0.1f}, Palette::HAIR_DARK), {0, 0.8f, -1.62f});
    Put(m, MeshBuilder::Box({0.8f, 0.7f, 0.1f}, Palette::GOLD_LIGHT), {1.2f, 1.5f, -1.62f});
    Put(m, MeshBuilder::Box({0.5f, 1.4f, 0.5f}, Palette::GREY_DARK), {1.1f, 4.0f, 0.5f});
    return m;
}

// The pines differ in size and turn, so that trees from one builder do not look repeated. Autumn
// adds a round tree on the -z side, in front of them.
Mesh Grove(const WinterLook& look)
{
    Mesh m;
    Put(m, PineTree(look.needles, look.cap, 8.0f), {0, 0, 0});
    Put(m, PineTree(look.needles, look.cap, 6.0f), {2.6f, 0, 1.8f}, {0, 40, 0});
    Put(m, PineTree(look.needles, look.cap, 5.0f), {-2.2f, 0, 2.4f}, {0, 80, 0});
    if (look.autumn) Put(m, RoundTree(Palette::ORANGE, Palette::GOLD, 5.5f), {0.6f, 0, -2.6f});
    return m;
}

/// Ground beyond the road: broad fields and patches that scroll with the road.
Mesh FieldPatches(const WinterLook& look)
{
    Mesh m;
    for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < 5; ++i)
        {
            const float x = side * (13.0f + 14.0f * static_cast<float>(i) + Vary(0.0f, 6.0f));
            Put(m, MeshBuilder::Plane(Vary(3.0f, 7.0f), Vary(5.0f, 12.0f), look.fieldPatch), {x, 0, Vary(0.0f, 30.0f)},
                {0, Vary(-30.0f, 30.0f), 0});
        }
    return m;
}

} // namespace

// Both variants share the pine, lamp post, crowd, grove, reindeer and confetti. The branch adds
// two props of its own to either, so `m_obtacle` ends up with five entries in both seasons.
Enviroment WinterEnvironment(bool autumn)
{
    const WinterLook look = Look(autumn);
    Enviroment env;
    env.name = autumn ? "EnvironmentAutumn" : "EnvironmentWinter";
    env.m_roadPrefabs = RoadSegmentPrefab(autumn ? "RoadAutumn" : "RoadWinter", Share(RoadSegment(look)),
                                          Share(RoadMarks(look)), Share(SnowBanks(look)));
    env.m_obtacle.push_back(EdgeProp("PineTree", Share(PineTree(look.needles, look.cap, 6.5f)), 0.8f, 1.25f));
    if (autumn)
    {
        env.m_obtacle.push_back(
            EdgeProp("MapleTree", Share(RoundTree(Palette::ORANGE, Palette::GOLD, 6.0f)), 0.8f, 1.2f));
        env.m_obtacle.push_back(EdgeProp("Pumpkins", Share(Pumpkins())));
    }
    else
    {
        env.m_obtacle.push_back(EdgeProp("Snowman", Share(Snowman()), 0.9f, 1.1f, false));
        env.m_obtacle.push_back(EdgeProp("Gifts", Share(Gifts())));
    }
    env.m_obtacle.push_back(EdgeProp("LampPost", Share(LampPost(autumn)), 1.0f, 1.0f, false));
    env.m_obtacle.push_back(CrowdPrefab("Crowd", autumn ? engine::Color::FromHex(0xC98A4B) : Palette::SNOW, false));

    env.m_otherObject.push_back(
        PooledScenery(autumn ? "Cabin" : "Igloo", Share(autumn ? Cabin() : Igloo()), 19.0f, true, true));
    env.m_otherObject.push_back(PooledScenery("Grove", Share(Grove(look)), 27.0f, true, true));
    // One reindeer stands on either side, 22 units apart in z, both outside the banks, which reach
    // about 8.45 from the middle.
    env.m_otherObject.push_back(ReindeerPrefab("ReindeerRight", {12.5f, 0.0f, 40.0f}, autumn));
    env.m_otherObject.push_back(ReindeerPrefab("ReindeerLeft", {-13.5f, 0.0f, 62.0f}, autumn));
    env.m_otherObject.push_back(ConfettiPrefab("Confetti", {0.0f, 9.0f, 40.0f}));
    return env;
}

void BuildWinterTheme(GameObject& root, bool autumn)
{
    const WinterLook look = Look(autumn);
    auto* theme = root.AddComponent<SeasonTheme>();
    theme->skyTop = autumn ? Palette::DUSK_VIOLET : Color::FromHex(0x4F9BE0);
    theme->skyHorizon = autumn ? Color::FromHex(0xFFC89A) : Palette::ICE_50;
    theme->lighting.direction = Vector3(0.45f, -1.0f, 0.6f).normalized();
    theme->lighting.intensity = 0.62f;
    theme->lighting.ambient = autumn ? Color(0.55f, 0.47f, 0.45f, 1.0f) : Color(0.56f, 0.6f, 0.68f, 1.0f);
    theme->lighting.fog = true;
    // The horizon colour doubles as the fog colour, so the ground and both mountain ranges melt
    // into the sky with distance.
    theme->lighting.fogColor = theme->skyHorizon;
    theme->lighting.fogStart = 140.0f;
    theme->lighting.fogEnd = 900.0f;

    // One plane covers both sides of the road, from z -70 to 830. It lies ten layers beneath
    // GROUND_LAYER, which leaves room for the field patches, five layers higher, to be drawn over
    // it and still stay below GROUND_LAYER.
    AddModel(root, Share(MeshBuilder::Plane(900.0f, 900.0f, look.field, 9, 12)), {0, -0.05f, 380.0f},
             WorldRenderQueue::GROUND_LAYER - 10, "Ground");
    AddScrollingPattern(root, "Fields", Share(FieldPatches(look)), WorldRenderQueue::GROUND_LAYER - 5);

    AddModel(root, Share(HorizonRange(16, 520.0f, 110.0f, look.mountainFar, look.mountainCap, 7u)), {0, 0, 720.0f}, 0,
             "MountainsFar");
    // Autumn's clear `cap` has alpha 0, so this nearer range gets no cap then, while the far range
    // passes `mountainCap` in both seasons.
    AddModel(
        root,
        Share(HorizonRange(12, 420.0f, 70.0f, look.mountain, look.cap.a > 0 ? look.mountainCap : Color::clear(), 3u)),
        {60.0f, 0, 600.0f}, 0, "Mountains");

    if (!autumn)
    {
        // As a child of `root`, the snowfall is switched on and off together with the season's
        // dressing.
        GameObject* snow = GameObject::Create("Snowfall", &root);
        snow->transform().SetPosition({0, 16.0f, 30.0f});
        engine::ParticleSettings flakes;
        flakes.looping = true;
        flakes.duration = 5.0f;
        flakes.burstCount = 0;
        // With no burst, the flakes come at a steady 45 a second; living 5 to 7 seconds, some 225
        // to 315 are in the air once the fall has settled.
        flakes.rateOverTime = 45.0f;
        flakes.startLifetime = {5.0f, 7.0f};
        flakes.startSpeed = {0.2f, 0.8f};
        flakes.startSize = {0.12f, 0.26f};
        // The pull of -3 along z draws the flakes towards the player, in the direction the road
        // moves.
        flakes.gravity = {0.0f, -2.2f, -3.0f};
        flakes.shapeRadius = 26.0f;
        flakes.colorOverLifetime = engine::Gradient(Color::white(), Color::white().WithAlpha(0.6f));
        snow->AddComponent<engine::ParticleSystem>(flakes);
    }
}

} // namespace scenery
