/*
 * Makes the templates for props, crowds, road segments and distant scenery from meshes passed in
 * or built here. Meshes are shared through pointers captured by the builders, while scale, turn
 * and the choice of spectators are drawn when a builder runs. Those draws come from the one
 * sequence behind Vary, so adding, removing or reordering a call changes the look of whatever is
 * built afterwards. Road segments stay active; the other templates are stored inactive.
 */
#include "game/scenery/SceneryProps.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/WorldRenderQueue.h"
#include "game/GameProcessState.h"
#include "game/models/Palette.h"
#include "game/scenery/LookerManager.h"
#include "game/scenery/LookerScript.h"
#include "game/scenery/OtherObject.h"
#include "game/scenery/StreetMaterial.h"
#include "game/scenery/StreetMaterialLoop.h"

#include <cstdint>
#include <vector>

namespace scenery
{
using engine::Color;
using engine::GameObject;
using engine::Prefab;
using engine::Vector3;

float Vary(float min, float max)
{
    static std::uint32_t& state = game::ModuleState().Hold<std::uint32_t>([] { return 0x2545F491u; });
    // The unsigned arithmetic wraps at 32 bits, which the sequence relies on.
    state = state * 1664525u + 1013904223u;
    // Dropping the low 8 bits leaves 24, which a float holds exactly; dividing by 2^24 gives a
    // fraction from 0 up to but not including 1.
    return min + (max - min) * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
}

Prefab EdgeProp(std::string name, MeshPtr mesh, float minScale, float maxScale, bool spin)
{
    return Prefab(std::move(name), [=](GameObject& root) {
        GameObject* model = AddModel(root, mesh, ON_GROUND);
        const float s = Vary(minScale, maxScale);
        // The scale goes on the model, whose origin is at ground level, so a larger copy grows
        // from the ground and the root's height stays as it was.
        model->transform().SetLocalScale({s, s, s});
        if (spin) model->transform().SetLocalEulerAngles({0, Vary(0.0f, 360.0f), 0});
        root.SetActive(false);
    });
}

Prefab CrowdPrefab(std::string name, const Color& stand, bool warm)
{
    engine::Mesh mound = engine::MeshBuilder::Sphere(1.0f, 8, 3, stand);
    mound.Transform({{0, -0.2f, 0}, engine::Quaternion::identity(), {2.4f, 0.6f, 1.5f}});
    auto standMesh = Share(std::move(mound));
    const Color coats[] = {Palette::HEART,  Palette::BLUE,       Palette::GREEN,
                           Palette::ORANGE, Palette::GEM_VIOLET, Palette::GEM_PINK};
    const Color hats[] = {Palette::WHITE, Palette::GOLD, Palette::HEART_DARK, Palette::BLUE_DARK};
    const Color skins[] = {Palette::SKIN_LIGHT, Palette::SKIN_TAN, Palette::SKIN_DEEP};
    std::vector<MeshPtr> people;
    for (int i = 0; i < 6; ++i)
        people.push_back(Share(Spectator(coats[i], warm ? Palette::SAND : hats[i % 4], skins[i % 3])));
    return Prefab(std::move(name), [=](GameObject& root) {
        AddModel(root, standMesh, ON_GROUND);
        // The spectators are children of their own group, so that they can hop.
        GameObject* group = GameObject::Create("Spectators", &root);
        group->AddComponent<LookerManager>();
        const Vector3 spots[] = {{-1.3f, 0, 0.2f}, {0, 0, -0.3f}, {1.3f, 0, 0.1f}, {-0.6f, 0, 0.9f}, {0.7f, 0, 0.8f}};
        // The cast cuts off the fraction, so `first` is 0 to 5; the limit below 6 keeps it a valid
        // index.
        const int first = static_cast<int>(Vary(0.0f, 5.99f));
        for (int i = 0; i < 5; ++i)
        {
            // Five consecutive figures out of six, so a crowd has no twins: starting at 4 it takes
            // 4, 5, 0, 1 and 2.
            GameObject* person = AddModel(*group, people[static_cast<std::size_t>((first + i) % 6)],
                                          ON_GROUND + spots[i] + Vector3{0, 0.1f, 0}, 0, "Spectator");
            // A hop ends by scaling to this same value; another size here would change for good at
            // the first hop.
            person->transform().SetLocalScale(Vector3::one() * LookerScript::REST_SCALE);
            person->transform().SetLocalEulerAngles({0, Vary(-25.0f, 25.0f), 0});
        }
        root.SetActive(false);
    });
}

Prefab RoadSegmentPrefab(std::string name, MeshPtr surface, MeshPtr marks, MeshPtr edges)
{
    using engine::WorldRenderQueue;
    return Prefab(std::move(name), [=](GameObject& root) {
        AddModel(root, surface, {}, WorldRenderQueue::GROUND_LAYER, "Surface");
        // The small lift and the higher layer keep the markings from flickering against the
        // surface.
        AddModel(root, marks, {0, 0.01f, 0}, WorldRenderQueue::GROUND_LAYER + 1, "Marks");
        if (edges) AddModel(root, edges, {}, WorldRenderQueue::GROUND_LAYER + 2, "Edges");
    });
}

void AddScrollingPattern(GameObject& root, const char* name, MeshPtr tile, int sortingLayer)
{
    GameObject* object = GameObject::Create(name, &root);
    auto* street = object->AddComponent<StreetMaterial>();
    street->tile = std::move(tile);
    street->tileLength = 40.0f;
    street->tileCount = 16;
    street->sortingLayer = sortingLayer;
    // Just below the road surface, so the pattern shows only beside it.
    object->transform().SetPosition({0, -0.03f, 0});
    object->AddComponent<StreetMaterialLoop>()->rend = street;
}

Prefab PooledScenery(std::string name, MeshPtr mesh, float x, bool right, bool left)
{
    return Prefab(std::move(name), [=](GameObject& root) {
        AddModel(root, mesh);
        // `isPool` keeps its default of true, so x counts as a distance from the centre line and
        // the two flags choose the sides.
        auto* other = root.AddComponent<OtherObject>();
        other->pos = {x, 0, 0};
        other->RightSide = right;
        other->LeftSide = left;
        root.SetActive(false);
    });
}

} // namespace scenery
