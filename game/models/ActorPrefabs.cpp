/*
 * Turns descriptions of kids, balls and bursts into prefabs, each a name paired with a function
 * that fills the object it is given. A figure is put together in a fixed order: shadow, body from
 * FigureModel, clothes, animator, then scripts whose fields are pointed at the parts just made.
 * Balls and bursts are a single object with a renderer or a particle system. Meshes are fetched
 * from MeshCache by a text key, so copies share them. PoolTypes groups the pooled templates, and
 * ForScene adds the player and the aim marker.
 */
#include "game/models/ActorPrefabs.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/WorldRenderQueue.h"
#include "game/actors/PlayerAnimManager.h"
#include "game/actors/SnowBallScript.h"
#include "game/actors/SnowEnemyAnimManager.h"
#include "game/actors/SnowEnemyScript.h"
#include "game/actors/SnowPlayerScript.h"
#include "game/models/FigureAnimations.h"
#include "game/models/FigureModel.h"
#include "game/models/MeshCache.h"
#include "game/models/Palette.h"

#include <cmath>
#include <numbers>

using engine::Color;
using engine::GameObject;
using engine::Mesh;
using engine::MeshBuilder;
using engine::Vector3;
using Hat = Outfit::Hat;

namespace
{

// ---- Looks and outfits ----

const FigureLook WINTER_KID{"winter-kid", Palette::SKIN_LIGHT, Palette::HAIR_BROWN, Palette::INK, Palette::HEART_DARK};
const FigureLook WINTER_ENEMY{"winter-enemy", Palette::SKIN_TAN, Palette::HAIR_DARK, Palette::INK_SOFT,
                              Palette::SHADOW};
// The closing true selects shorts, so LegMesh draws bare knees in the skin colour.
const FigureLook SUMMER_KID{"summer-kid",       Palette::SKIN_TAN, Palette::HAIR_DARK,
                            Palette::BLUE_DARK, Palette::WHITE,    true};
const FigureLook SUMMER_ENEMY{"summer-enemy",     Palette::SKIN_DEEP, Palette::HAIR_DARK,
                              Palette::SAND_DARK, Palette::CORAL,     true};

// The values run name, coat, trim, short sleeves, hat, hat colour, hat trim, scarf, scarf colour.
// An empty scarf colour is fine beside false, because AddOutfit builds a scarf mesh only when the
// flag is set. List order becomes the order of m_skins.
std::vector<Outfit> WinterEnemyOutfits()
{
    // With long sleeves the hat colour also dyes the mittens, so changing it alters the hands too.
    return {
        {"red-bobble", Palette::HEART, Palette::SNOW, false, Hat::Bobble, Palette::GREEN, Palette::SNOW, false, {}},
        {"santa", Palette::GREEN_DARK, Palette::SNOW, false, Hat::Santa, Palette::HEART, Palette::SNOW, true,
         Palette::GOLD},
        {"reindeer",
         Palette::DUSK_VIOLET,
         Palette::ICE_100,
         false,
         Hat::Antlers,
         Palette::HAIR_BROWN,
         Palette::GOLD_DARK,
         false,
         {}},
        {"orange-bobble", Palette::ORANGE, Palette::CREAM, false, Hat::Bobble, Palette::BLUE_DARK, Palette::GOLD_LIGHT,
         true, Palette::BLUE},
    };
}

std::vector<Outfit> SummerEnemyOutfits()
{
    return {
        {"coral-cap", Palette::CORAL, Palette::WHITE, true, Hat::Cap, Palette::SEA, Palette::WHITE, false, {}},
        {"sun-hat",
         Palette::TURQUOISE,
         Palette::GOLD_LIGHT,
         true,
         Hat::SunHat,
         Palette::SAND,
         Palette::HEART,
         false,
         {}},
        {"bandana", Palette::GOLD, Palette::ORANGE_DARK, true, Hat::Bandana, Palette::HEART, Palette::WHITE, false, {}},
        {"pink-cap",
         Palette::GEM_PINK,
         Palette::CREAM,
         true,
         Hat::Cap,
         Palette::GEM_VIOLET,
         Palette::GOLD_LIGHT,
         false,
         {}},
    };
}

// The outfit is called "player" in every season, so the look's name alone keeps the mesh keys
// apart: "autumn-kid/player/torso" against "spring-kid/player/torso". A new season needs a look
// name of its own.
struct PlayerDress
{
    FigureLook look;
    Outfit outfit;
};

PlayerDress PlayerDressOf(MapData::TypeRoad season)
{
    switch (season)
    {
    case MapData::TypeRoad::Winter:
        return {WINTER_KID,
                {"player", Palette::ICE_500, Palette::SNOW, false, Hat::Bobble, Palette::GOLD, Palette::SNOW, true,
                 Palette::HEART}};
    case MapData::TypeRoad::Autumn:
        return {{"autumn-kid", Palette::SKIN_LIGHT, Palette::HAIR_BROWN, Palette::HAIR_BROWN, Palette::INK},
                {"player", Palette::ORANGE_DARK, Palette::CREAM, false, Hat::Bobble, Palette::GREEN_DARK,
                 Palette::GOLD_LIGHT, true, Palette::GOLD}};
    case MapData::TypeRoad::Spring:
        return {
            {"spring-kid", Palette::SKIN_TAN, Palette::HAIR_DARK, Palette::GREEN_DARK, Palette::WHITE, true},
            {"player", Palette::LEAF, Palette::WHITE, true, Hat::Cap, Palette::GEM_PINK, Palette::WHITE, false, {}}};
    // Summer leaves the switch for the return below it, which gives the function a result on every
    // path.
    case MapData::TypeRoad::Summer: break;
    }
    return {SUMMER_KID,
            {"player", Palette::TURQUOISE, Palette::WHITE, true, Hat::Cap, Palette::CORAL, Palette::WHITE, false, {}}};
}

const char* SeasonName(MapData::TypeRoad season)
{
    switch (season)
    {
    case MapData::TypeRoad::Spring: return "Spring";
    case MapData::TypeRoad::Summer: return "Summer";
    case MapData::TypeRoad::Autumn: return "Autumn";
    case MapData::TypeRoad::Winter: break;
    }
    return "Winter";
}

// ---- Builders ----

void BuildEnemy(GameObject& root, const FigureLook& look, const std::vector<Outfit>& outfits)
{
    FigureModel::AddShadow(root, 0.5f);
    const FigureParts parts = FigureModel::Build(root, look);
    auto* enemy = root.AddComponent<SnowEnemyScript>();
    // All outfits hang on the one body together and are hidden as they are built. Until a skin is
    // switched on, only the head, legs and shadow are drawn, since torso and sleeves belong to the
    // outfits.
    for (const Outfit& outfit : outfits)
    {
        Skin skin = FigureModel::AddOutfit(parts, look, outfit);
        for (GameObject* item : skin.m_items) item->SetActive(false);
        enemy->m_skins.push_back(std::move(skin));
    }
    // The animator comes after the parts it moves, so that it finds them.
    auto* animator = parts.model->AddComponent<engine::Animator>(FigureAnimations::Enemy());
    auto* manager = parts.model->AddComponent<SnowEnemyAnimManager>();
    manager->anim = animator;
    // The hand is a child of the right arm, so this transform follows the throwing motion.
    manager->HandPos = &parts.hand->transform();
    enemy->anim = animator;
}

// Unlike an enemy, the player wears a single outfit that stays visible, so the Skin returned by
// AddOutfit is not kept.
void BuildPlayer(GameObject& root, MapData::TypeRoad season)
{
    const PlayerDress dress = PlayerDressOf(season);
    FigureModel::AddShadow(root, 0.5f);
    const FigureParts parts = FigureModel::Build(root, dress.look);
    FigureModel::AddOutfit(parts, dress.look, dress.outfit);
    // The kid looks down the road, toward the enemies.
    parts.model->transform().SetLocalEulerAngles({0, 180, 0});
    // The clips move children of the model, such as "Body/ArmR", and never the model itself, so
    // the half turn set above is not overwritten by playback.
    parts.model->AddComponent<engine::Animator>(FigureAnimations::Player());
    auto* manager = parts.model->AddComponent<PlayerAnimManager>();
    auto* figure = root.AddComponent<SnowPlayerScript>();
    figure->playerAnim = manager;
    figure->m_startBallPos = &parts.hand->transform();
}

// The pale highlight is merged in, so the ball stays one mesh. Its centre lies about 0.19 from the
// middle; with its radius of 0.08 it reaches 0.27 and pokes out of the 0.24 sphere.
Mesh WaterBallMesh()
{
    Mesh m = MeshBuilder::Sphere(0.24f, 10, 6, Palette::ICE_500);
    m.Merge(MeshBuilder::Sphere(0.08f, 6, 4, Palette::ICE_50),
            {{-0.09f, 0.1f, -0.14f}, engine::Quaternion::identity()});
    return m;
}

void BuildBall(GameObject& root, std::shared_ptr<const Mesh> mesh, const Color& trailColor)
{
    root.AddComponent<engine::MeshRenderer>(std::move(mesh));
    auto* trail = root.AddComponent<engine::TrailRenderer>();
    trail->path.time = 0.18f;
    trail->path.startWidth = 0.4f;
    trail->path.colorGradient = engine::Gradient(trailColor.WithAlpha(0.8f), trailColor.WithAlpha(0.0f));
    root.AddComponent<SnowBallScript>();
}

void BuildBurst(GameObject& root, const engine::ParticleSettings& settings)
{
    auto* particles = root.AddComponent<engine::ParticleSystem>(settings);
    // A burst waits to be played explicitly, so merely creating a copy shows nothing.
    particles->playOnAwake = false;
    particles->deactivateWhenDone = true; // back to the pool once the last particle is gone
}

// Gravity is weak for these speeds: a puff leaving straight up at 6 would need 1 s to reach its
// peak but lives 0.7 s at most, so it fades while still rising.
engine::ParticleSettings SnowPuffs()
{
    engine::ParticleSettings s;
    s.duration = 0.1f;
    s.burstCount = 26;
    s.startLifetime = {0.35f, 0.7f};
    s.startSpeed = {2.5f, 6.0f};
    s.startSize = {0.22f, 0.5f};
    s.startColor = Palette::SNOW;
    s.gravity = {0.0f, -6.0f, 0.0f};
    s.coneAngle = 75.0f;
    s.shapeRadius = 0.15f;
    s.sizeOverLifetimeEnd = 0.3f;
    s.colorOverLifetime = engine::Gradient(Palette::WHITE, Palette::ICE_100.WithAlpha(0.0f));
    return s;
}

// More, smaller and faster particles than the snow, in a narrower cone. A drop leaving straight up
// at 7.5 peaks after 7.5 / 14, about 0.54 s, so with the full 0.6 s of life it is already falling
// when it fades.
engine::ParticleSettings WaterSplash()
{
    engine::ParticleSettings s;
    s.duration = 0.1f;
    s.burstCount = 34;
    s.startLifetime = {0.3f, 0.6f};
    s.startSpeed = {3.0f, 7.5f};
    s.startSize = {0.12f, 0.3f};
    s.startColor = Palette::ICE_300;
    s.gravity = {0.0f, -14.0f, 0.0f};
    s.coneAngle = 50.0f;
    s.shapeRadius = 0.1f;
    s.sizeOverLifetimeEnd = 0.5f;
    s.colorOverLifetime = engine::Gradient(Palette::WHITE, Palette::TURQUOISE.WithAlpha(0.0f));
    return s;
}

// Makes a flat ring in the ground plane, two triangles per segment. It takes at least 3 segments
// to enclose an area. An inner radius of 0 gives a full disc: the inner points coincide and one
// triangle of each pair has no area.
Mesh RingMesh(float inner, float outer, int segments, const Color& color)
{
    Mesh m;
    for (int i = 0; i < segments; ++i)
    {
        // With 24 segments the step is 15 degrees, so i = 6 lands on the z axis. Each step stores
        // its inner point at index 2i and its outer point at 2i + 1.
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        m.vertices.push_back({inner * std::cos(a), 0.0f, inner * std::sin(a)});
        m.vertices.push_back({outer * std::cos(a), 0.0f, outer * std::sin(a)});
    }
    const auto n = static_cast<std::uint32_t>(segments);
    for (std::uint32_t i = 0; i < n; ++i)
    {
        // The modulo closes the ring: for n = 24 and i = 23, a and b are 46 and 47 while c and d
        // wrap to 0 and 1.
        const std::uint32_t a = 2 * i, b = 2 * i + 1, c = 2 * ((i + 1) % n), d = 2 * ((i + 1) % n) + 1;
        m.faces.push_back({a, c, b, color});
        m.faces.push_back({b, c, d, color});
    }
    m.doubleSided = true;
    // The vertices were written directly, so the bounds are computed once all of them are in
    // place.
    m.RecalculateBounds();
    return m;
}

// The bands lie in one plane and must not overlap. Gold ends at 0.78 exactly where the dark edge
// begins, and the road shows between the centre dot at 0.16 and the ring at 0.55.
Mesh AimMesh()
{
    Mesh m = RingMesh(0.55f, 0.78f, 24, Palette::GOLD);
    m.Merge(RingMesh(0.78f, 0.86f, 24, Palette::ORANGE_DARK));
    m.Merge(RingMesh(0.0f, 0.16f, 12, Palette::GOLD_LIGHT));
    return m;
}

engine::Prefab Template(std::string name, std::function<void(GameObject&)> build)
{
    return engine::Prefab(std::move(name), std::move(build));
}

} // namespace

engine::Prefab ActorPrefabs::EnemyWinter()
{
    return Template("EnemyWinter", [](GameObject& go) { BuildEnemy(go, WINTER_ENEMY, WinterEnemyOutfits()); });
}

engine::Prefab ActorPrefabs::EnemySummer()
{
    return Template("EnemySummer", [](GameObject& go) { BuildEnemy(go, SUMMER_ENEMY, SummerEnemyOutfits()); });
}

engine::Prefab ActorPrefabs::SnowBall()
{
    return Template("SnowBall", [](GameObject& go) {
        // Same radius and detail as the water ball's main sphere, so the two kinds match in size.
        BuildBall(go, MeshCache::Get("ball/snow", [] { return MeshBuilder::Sphere(0.24f, 10, 6, Palette::SNOW); }),
                  Palette::ICE_100);
    });
}

engine::Prefab ActorPrefabs::WaterBall()
{
    return Template("WaterBall", [](GameObject& go) {
        BuildBall(go, MeshCache::Get("ball/water", WaterBallMesh), Palette::TURQUOISE);
    });
}

engine::Prefab ActorPrefabs::SnowBreakEff()
{
    return Template("SnowBreakEff", [](GameObject& go) { BuildBurst(go, SnowPuffs()); });
}

engine::Prefab ActorPrefabs::WaterBreakEff()
{
    return Template("WaterBreakEff", [](GameObject& go) { BuildBurst(go, WaterSplash()); });
}

engine::Prefab ActorPrefabs::Player(MapData::TypeRoad season)
{
    // The season is captured by value because the builder outlives this call. Autumn gives the
    // name "PlayerAutumn".
    return Template(std::string("Player") + SeasonName(season), [season](GameObject& go) { BuildPlayer(go, season); });
}

engine::Prefab ActorPrefabs::AimMarker()
{
    return Template("AimMarker", [](GameObject& go) {
        auto* ring = go.AddComponent<engine::MeshRenderer>(MeshCache::Get("aim", AimMesh));
        // One layer above the figures' shadows, which use GROUND_LAYER + 1.
        ring->sortingLayer = engine::WorldRenderQueue::GROUND_LAYER + 2;
    });
}

// Each group lists its winter kind first and its summer kind second.
std::vector<TypePool> ActorPrefabs::PoolTypes()
{
    // Enemies stay 8.5 s on the road; these cover a dense stretch, and the pool grows beyond.
    return {
        {"Enemies", {{"winter enemy", 16, EnemyWinter()}, {"summer enemy", 16, EnemySummer()}}},
        {"Balls", {{"snowball", 8, SnowBall()}, {"water ball", 8, WaterBall()}}},
        {"Effects", {{"snow burst", 6, SnowBreakEff()}, {"water splash", 6, WaterBreakEff()}}},
    };
}

// The player is handed over as a function, since its figure depends on a season chosen later; the
// pools and the marker are made at once.
SceneActors ActorPrefabs::ForScene()
{
    return {PoolTypes(), [](MapData::TypeRoad season) { return Player(season); }, AimMarker()};
}
