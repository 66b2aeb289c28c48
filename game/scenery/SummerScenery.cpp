// The beach road and its spring variant: a sandy road along the shore (or a meadow road along a lake),
// palms or blossom trees, sunshades, surfboards, cheering spectators, beach huts and sandcastles, a
// ship and a whale out on the water, and hills on the far side.
#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/WorldRenderQueue.h"
#include "game/models/Palette.h"
#include "game/scenery/AnimatedScenery.h"
#include "game/scenery/SceneryParts.h"
#include "game/scenery/SceneryProps.h"
#include "game/scenery/SeasonScenery.h"
#include "game/scenery/SeasonTheme.h"

#include <cmath>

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

/// The shore line on the left of the road; the water lies beyond it.
constexpr float SHORE_X = -19.0f;

// The colours in which summer and spring differ. Look fills them by position, so a field added or
// moved here has to be matched in both of its lists; as nearly all are colours, a mismatch would
// compile and merely paint the wrong part.
struct SummerLook
{
    bool spring = false;
    Color road;
    Color roadEdge;
    Color roadMark;
    Color land;
    Color beach;
    Color water;
    Color waterFar;
    Color wave;
    Color hills;
};

SummerLook Look(bool spring)
{
    if (!spring)
        return {false,         Palette::GREY,      Palette::SAND_DARK, Palette::WHITE,           Palette::SAND,
                Palette::SAND, Palette::TURQUOISE, Palette::SEA,       Color::FromHex(0xBDF2EE), Palette::GRASS};
    return {true,           Color::FromHex(0xD9CBB5), Color::FromHex(0xB9A88F), Palette::WHITE,   Palette::LEAF,
            Palette::GRASS, Palette::ICE_500,         Palette::ICE_700,         Palette::ICE_100, Palette::FOREST};
}

// Each 1.2-wide edge strip is centred at 7.6 and spans 7.0 to 8.2, so it meets the 14-wide road
// without overlapping it. The shift of -41 spreads the 82 units from z 0 to -82, with the origin
// at the far end.
Mesh RoadSurface(const SummerLook& look)
{
    Mesh m = MeshBuilder::Plane(2.0f * ROAD_HALF_WIDTH, 82.0f, look.road, 2, 12);
    m.Transform(At({0, 0, -41.0f}));
    for (float side : {-1.0f, 1.0f})
        Put(m, MeshBuilder::Plane(1.2f, 82.0f, look.roadEdge, 1, 12), {side * (ROAD_HALF_WIDTH + 0.6f), 0, -41.0f});
    return m;
}

// Eight dashes 10.25 apart share out the 82 units: the first lies at -5 and the last at -76.75, so
// the first dash of a segment 82 further back is again 10.25 away. With another length or count
// the spacing has to follow, or the rhythm breaks at the joins.
Mesh RoadMarks(const SummerLook& look)
{
    Mesh m;
    for (float side : {-1.0f, 1.0f})
        Put(m, MeshBuilder::Plane(0.25f, 82.0f, look.roadMark, 1, 12), {side * (ROAD_HALF_WIDTH - 0.6f), 0, -41.0f});
    for (int i = 0; i < 8; ++i)
        Put(m, MeshBuilder::Plane(0.3f, 4.5f, Palette::GOLD, 1, 1), {0, 0, -5.0f - 10.25f * static_cast<float>(i)});
    // Shells and footprints in the sand of the verge.
    for (int i = 0; i < 10; ++i)
    {
        const float side = i % 2 ? 1.0f : -1.0f;
        Put(m, MeshBuilder::Plane(0.35f, 0.35f, look.spring ? Palette::GEM_PINK : Palette::CORAL),
            {side * (ROAD_HALF_WIDTH + 0.4f + 0.1f * static_cast<float>(i % 3)), 0,
             -4.0f - 8.0f * static_cast<float>(i)},
            {0, 45, 0});
    }
    return m;
}

Mesh PalmTree()
{
    Mesh m;
    // A leaning trunk of rings, then a crown of fronds and coconuts.
    Vector3 at{0, 0, 0};
    for (int i = 0; i < 7; ++i)
    {
        const float k = static_cast<float>(i);
        Put(m, MeshBuilder::Cylinder(0.28f - 0.02f * k, 0.95f, 7, i % 2 ? Palette::SAND_DARK : Palette::HAIR_BROWN), at,
            {0, 0, 4.0f + 1.5f * k});
        // The sideways step grows from 0.09 to 0.27, so the trunk bends as it rises, and the
        // upward step of 0.9 is less than the ring's 0.95, so the rings overlap. After seven steps
        // `at` is (-1.26, 6.3, 0), the point the crown is built around.
        at = at + Vector3{-0.09f - 0.03f * k, 0.9f, 0};
    }
    for (int i = 0; i < 7; ++i)
    {
        const float turn = 360.0f / 7.0f * static_cast<float>(i);
        Mesh frond = MeshBuilder::Box({0.55f, 0.06f, 2.6f}, i % 2 ? Palette::GREEN : Palette::GREEN_DARK);
        // The frond is pushed out and tilted before Put turns it about the vertical, so the seven
        // fan out round the trunk, about 51 degrees apart.
        frond.Transform({{0, 0, 1.2f}, engine::Quaternion::Euler(28, 0, 0)});
        Put(m, frond, at + Vector3{0, 0.15f, 0}, {0, turn, 0});
    }
    for (int i = 0; i < 3; ++i)
        Put(m, MeshBuilder::Sphere(0.2f, 6, 4, Palette::HAIR_DARK),
            at + Vector3{0.22f * std::cos(2.1f * i), -0.15f, 0.22f * std::sin(2.1f * i)});
    return m;
}

Mesh Sunshade(const Color& canopy)
{
    Mesh m = MeshBuilder::Cylinder(0.07f, 3.2f, 6, Palette::WHITE);
    m.Transform({{0, 1.6f, 0}, engine::Quaternion::Euler(0, 0, 8)});
    // The canopy stays a mesh of its own until it is striped, because the loop recolours by face
    // index: faces 0 and 1 turn white, 2 and 3 keep `canopy`, 4 and 5 turn white again.
    Mesh top = MeshBuilder::Cone(1.9f, 0.8f, 10, canopy);
    // Stripes: every other facet of the canopy in white.
    for (std::size_t i = 0; i < top.faces.size(); ++i)
        if ((i / 2) % 2 == 0) top.faces[i].color = Palette::WHITE;
    // The pole leans 8 degrees about its middle, which carries its top to about (-0.22, 3.18); the
    // canopy takes that x and the same tilt to stay on the pole.
    Put(m, top, {-0.22f, 3.25f, 0}, {0, 0, 8});
    Put(m, MeshBuilder::Box({1.0f, 0.04f, 2.0f}, Palette::BLUE), {0.9f, 0.02f, 0.2f}, {0, 15, 0});
    Put(m, MeshBuilder::Box({1.0f, 0.05f, 0.3f}, Palette::WHITE), {0.9f, 0.04f, 0.2f}, {0, 15, 0});
    Put(m, MeshBuilder::Sphere(0.35f, 8, 5, Palette::GOLD), {-0.9f, 0.35f, -0.6f});
    return m;
}

Mesh Surfboards()
{
    Mesh m;
    const Color boards[] = {Palette::CORAL, Palette::TURQUOISE, Palette::GOLD};
    for (int i = 0; i < 3; ++i)
    {
        // k runs -1, 0, 1, which sets the boards side by side and leans the outer two opposite
        // ways. Each is a unit sphere squashed to 0.68 wide, 2.7 tall and 0.16 thick.
        const float k = static_cast<float>(i) - 1.0f;
        Put(m, MeshBuilder::Sphere(1.0f, 8, 5, boards[i]), {k * 0.75f, 1.3f, 0.1f * k}, {0, 0, k * -8.0f},
            {0.34f, 1.35f, 0.08f});
        Put(m, MeshBuilder::Box({0.06f, 2.0f, 0.1f}, Palette::WHITE), {k * 0.75f, 1.3f, 0.1f * k - 0.05f},
            {0, 0, k * -8.0f});
    }
    return m;
}

Mesh Shrub(const Color& leaves)
{
    Mesh m = MeshBuilder::Sphere(0.9f, 7, 4, leaves);
    m.Transform(At({0, 0.6f, 0}));
    Put(m, MeshBuilder::Sphere(0.65f, 6, 4, Palette::GREEN_DARK), {0.8f, 0.45f, 0.3f});
    Put(m, MeshBuilder::Sphere(0.55f, 6, 4, leaves), {-0.7f, 0.4f, -0.2f});
    for (int i = 0; i < 3; ++i)
        Put(m, MeshBuilder::Sphere(0.14f, 5, 3, i % 2 ? Palette::GEM_PINK : Palette::GOLD_LIGHT),
            {0.5f * std::cos(2.0f * i), 1.2f, 0.5f * std::sin(2.0f * i)});
    return m;
}

// Five 0.8-wide planks centred from -1.6 to 1.6 make a wall 4 units wide without gaps. The front
// is the -z side: the door is centred at -1.52, just ahead of the wall at -1.5, so that it is not
// buried.
Mesh BeachHut()
{
    Mesh m;
    for (int i = 0; i < 5; ++i)
        Put(m, MeshBuilder::Box({0.8f, 2.8f, 3.0f}, i % 2 ? Palette::WHITE : Palette::BLUE),
            {-1.6f + 0.8f * i, 1.6f, 0});
    Put(m, MeshBuilder::Box({4.4f, 0.3f, 3.6f}, Palette::HAIR_BROWN), {0, 0.15f, 0});
    Put(m, MeshBuilder::Cone(3.2f, 1.4f, 4, Palette::HEART), {0, 3.7f, 0}, {0, 45, 0}, {1.0f, 1.0f, 0.85f});
    Put(m, MeshBuilder::Box({1.0f, 1.8f, 0.1f}, Palette::GOLD), {0, 1.2f, -1.52f});
    return m;
}

Mesh SandCastle(const Color& sand)
{
    Mesh m = MeshBuilder::Box({2.6f, 0.9f, 2.6f}, sand);
    m.Transform(At({0, 0.45f, 0}));
    for (float x : {-1.1f, 1.1f})
        for (float z : {-1.1f, 1.1f})
        {
            Put(m, MeshBuilder::Cylinder(0.45f, 1.6f, 7, sand), {x, 0.8f, z});
            Put(m, MeshBuilder::Cone(0.5f, 0.6f, 7, Palette::SAND_DARK), {x, 1.9f, z});
        }
    Put(m, MeshBuilder::Cylinder(0.6f, 2.2f, 8, sand), {0, 1.1f, 0});
    Put(m, MeshBuilder::Cone(0.7f, 0.8f, 8, Palette::SAND_DARK), {0, 2.6f, 0});
    Put(m, MeshBuilder::Box({0.04f, 0.9f, 0.04f}, Palette::INK), {0, 3.3f, 0});
    Put(m, MeshBuilder::Box({0.5f, 0.3f, 0.03f}, Palette::HEART), {0.26f, 3.6f, 0});
    return m;
}

Mesh WavePattern(const SummerLook& look)
{
    Mesh m;
    unsigned state = 17;
    // Each call advances `state`, which wraps as unsigned arithmetic does, and maps 16 of its bits
    // onto the range from lo to hi, both ends included. The state starts at 17 on every build, so
    // no earlier build affects the pattern.
    auto next = [&state](float lo, float hi) {
        state = state * 1103515245u + 12345u;
        return lo + (hi - lo) * static_cast<float>((state >> 9) & 0xFFFF) / 65535.0f;
    };
    // The waves keep clear of the land: the widest, 10 units, at the nearest x of -25 still ends
    // at -20, short of the shore at -19.
    for (int i = 0; i < 9; ++i)
        Put(m, MeshBuilder::Plane(next(4.0f, 10.0f), 0.5f, look.wave),
            {SHORE_X - next(6.0f, 150.0f), 0, next(0.0f, 40.0f)});
    // The surf line along the shore.
    Put(m, MeshBuilder::Plane(1.4f, 18.0f, Palette::WHITE), {SHORE_X - 1.0f, 0, 10.0f});
    Put(m, MeshBuilder::Plane(1.0f, 12.0f, look.wave), {SHORE_X - 2.6f, 0, 30.0f});
    // Tufts of grass on the land side.
    for (int i = 0; i < 6; ++i)
        Put(m,
            MeshBuilder::Plane(next(2.0f, 5.0f), next(2.0f, 6.0f), look.spring ? Palette::GREEN : Palette::SAND_DARK),
            {next(14.0f, 90.0f), 0, next(0.0f, 40.0f)}, {0, next(0.0f, 90.0f), 0});
    return m;
}

} // namespace

// Both variants list five edge props and six other objects in the same order. Only the tree
// changes its kind with `spring`; ship and whale stand at x below SHORE_X, which puts them in the
// water.
Enviroment SummerEnvironment(bool spring)
{
    const SummerLook look = Look(spring);
    Enviroment env;
    env.name = spring ? "EnvironmentSpring" : "EnvironmentSummer";
    env.m_roadPrefabs =
        RoadSegmentPrefab(spring ? "RoadSpring" : "RoadSummer", Share(RoadSurface(look)), Share(RoadMarks(look)));
    if (spring)
        env.m_obtacle.push_back(
            EdgeProp("BlossomTree", Share(RoundTree(Palette::GEM_PINK, Palette::CHEEK, 6.0f)), 0.8f, 1.2f));
    else
        env.m_obtacle.push_back(EdgeProp("PalmTree", Share(PalmTree()), 0.85f, 1.2f));
    env.m_obtacle.push_back(
        EdgeProp("Sunshade", Share(Sunshade(spring ? Palette::GEM_VIOLET : Palette::CORAL)), 1.0f, 1.0f, false));
    env.m_obtacle.push_back(EdgeProp("Surfboards", Share(Surfboards())));
    env.m_obtacle.push_back(EdgeProp("Shrub", Share(Shrub(spring ? Palette::GREEN : Palette::LEAF)), 0.8f, 1.3f));
    env.m_obtacle.push_back(CrowdPrefab("Crowd", spring ? Palette::GRASS : Palette::SAND_DARK, true));

    env.m_otherObject.push_back(PooledScenery("BeachHut", Share(BeachHut()), 18.0f, true, false));
    env.m_otherObject.push_back(PooledScenery("SandCastle", Share(SandCastle(look.beach)), 13.5f, false, true));
    env.m_otherObject.push_back(PooledScenery("Rocks", Share(Rock(Palette::GREY_DARK, 3.0f)), 30.0f, true, true));
    env.m_otherObject.push_back(ShipPrefab("Ship", {-52.0f, 0.0f, 250.0f}, spring));
    env.m_otherObject.push_back(WhalePrefab("Whale", {-33.0f, 0.0f, 135.0f}));
    env.m_otherObject.push_back(ConfettiPrefab("Confetti", {0.0f, 9.0f, 40.0f}));
    return env;
}

void BuildSummerTheme(GameObject& root, bool spring)
{
    const SummerLook look = Look(spring);
    auto* theme = root.AddComponent<SeasonTheme>();
    theme->skyTop = spring ? Color::FromHex(0x62B6EC) : Color::FromHex(0x3A9BEA);
    theme->skyHorizon = spring ? Color::FromHex(0xEAF9E0) : Color::FromHex(0xD9F7F1);
    theme->lighting.direction = Vector3(-0.4f, -1.0f, 0.5f).normalized();
    theme->lighting.intensity = 0.7f;
    theme->lighting.ambient = Color(0.55f, 0.55f, 0.52f, 1.0f);
    theme->lighting.fog = true;
    // Fog in the horizon's colour lets the far ground and hills fade into the sky; another colour
    // would show as an edge there.
    theme->lighting.fogColor = theme->skyHorizon;
    theme->lighting.fogStart = 160.0f;
    theme->lighting.fogEnd = 950.0f;

    // The planes lie almost at one height, so the layers decide what covers what. Land and water
    // share the lowest, as they only touch at SHORE_X; beach and far water go one above, the waves
    // four above those, and all stay below GROUND_LAYER.
    const int ground = WorldRenderQueue::GROUND_LAYER - 10;
    // Land from the shore to the right, the beach along the shore, the water beyond.
    AddModel(root, Share(MeshBuilder::Plane(600.0f, 900.0f, look.land, 6, 12)), {SHORE_X + 300.0f, -0.06f, 380.0f},
             ground, "Land");
    AddModel(root, Share(MeshBuilder::Plane(10.0f, 900.0f, look.beach, 1, 12)), {SHORE_X + 5.0f, -0.055f, 380.0f},
             ground + 1, "Beach");
    AddModel(root, Share(MeshBuilder::Plane(900.0f, 900.0f, look.water, 6, 12)), {SHORE_X - 450.0f, -0.06f, 380.0f},
             ground, "Water");
    AddModel(root, Share(MeshBuilder::Plane(900.0f, 300.0f, look.waterFar, 6, 3)), {SHORE_X - 450.0f, -0.058f, 700.0f},
             ground + 1, "WaterFar");

    AddScrollingPattern(root, "Waves", Share(WavePattern(look)), ground + 5);

    AddModel(root, Share(HorizonRange(10, 260.0f, 60.0f, look.hills, Color::clear(), 11u)), {280.0f, 0, 680.0f}, 0,
             "Hills");
    AddModel(root, Share(HorizonRange(3, 60.0f, 28.0f, look.hills, Color::clear(), 5u)), {-260.0f, 0, 640.0f}, 0,
             "Island");
    // The sun low over the water.
    // A disc facing the player: a sphere's shading would make it look like a ball.
    Mesh sun = MeshBuilder::Cylinder(30.0f, 0.5f, 18, Palette::GOLD_LIGHT);
    // The cylinder is built upright, so a quarter turn about x points its round face along z,
    // towards the player.
    sun.Transform({{}, engine::Quaternion::Euler(90, 0, 0), Vector3::one()});
    AddModel(root, Share(std::move(sun)), {-140.0f, 70.0f, 560.0f}, 0, "Sun");
}

} // namespace scenery
