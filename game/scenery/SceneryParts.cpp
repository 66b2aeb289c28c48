/*
 * Builds low-poly figures by merging coloured primitives into one mesh, so that a single renderer
 * draws a whole figure. The figure builders start from one primitive, pose it with `Transform` and
 * add the others through `Put`; that order matters, because `Transform` acts on everything merged
 * so far. Callers wrap the result with `Share`, and `AddModel` hangs it on a child object, so that
 * several objects can draw the same mesh.
 */
#include "game/scenery/SceneryParts.h"

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/models/Palette.h"

#include <cmath>
#include <random>

namespace scenery
{
using engine::Color;
using engine::Mesh;
using engine::MeshBuilder;
using engine::Vector3;

// Takes the mesh by value, so that callers can move it in, and makes it const, because several
// objects may hold it.
MeshPtr Share(Mesh mesh)
{
    return std::make_shared<const Mesh>(std::move(mesh));
}

void Put(Mesh& into, const Mesh& part, const Vector3& position, const Vector3& euler, const Vector3& scale)
{
    into.Merge(part, {position, engine::Quaternion::Euler(euler), scale});
}

engine::GameObject* AddModel(engine::GameObject& root, MeshPtr mesh, const Vector3& local, int sortingLayer,
                             const char* name)
{
    engine::GameObject* model = engine::GameObject::Create(name, &root);
    model->transform().SetLocalPosition(local);
    model->AddComponent<engine::MeshRenderer>(std::move(mesh))->sortingLayer = sortingLayer;
    return model;
}

Mesh PineTree(const Color& needles, const Color& cap, float height)
{
    const float trunk = height * 0.18f;
    Mesh m = MeshBuilder::Cylinder(height * 0.06f, trunk, 6, Palette::HAIR_BROWN);
    m.Transform(At({0, trunk * 0.5f, 0}));
    const bool snowy = cap.a > 0.0f;
    for (int tier = 0; tier < 3; ++tier)
    {
        const float k = static_cast<float>(tier);
        const float radius = height * (0.34f - 0.08f * k);
        const float tierHeight = height * (0.42f - 0.06f * k);
        // For a height of 6 the tiers start at 0.86, 2.3 and 3.74 and are 2.52, 2.16 and 1.8 tall,
        // so each starts below the tip of the one before, and the lowest below the trunk's top at
        // 1.08.
        const float base = trunk * 0.8f + height * 0.24f * k;
        Put(m, MeshBuilder::Cone(radius, tierHeight, 7, needles), {0, base + tierHeight * 0.5f, 0}, {0, 25.0f * k, 0});
        // A cap spans 0.555 to 1.005 of its tier's height, so its tip just covers the tier's own.
        if (snowy)
            Put(m, MeshBuilder::Cone(radius * 0.55f, tierHeight * 0.45f, 7, cap), {0, base + tierHeight * 0.78f, 0},
                {0, 25.0f * k, 0});
    }
    return m;
}

Mesh RoundTree(const Color& crown, const Color& crownLight, float height)
{
    const float trunk = height * 0.45f;
    Mesh m = MeshBuilder::Cylinder(height * 0.07f, trunk, 6, Palette::HAIR_BROWN);
    m.Transform(At({0, trunk * 0.5f, 0}));
    // For a height of 6 the main sphere has radius 1.92 around y 4.04; it reaches down to 2.12 and
    // so hides the trunk's top at 2.7.
    const float r = height * 0.32f;
    Put(m, MeshBuilder::Sphere(r, 7, 5, crown), {0, trunk + r * 0.7f, 0});
    Put(m, MeshBuilder::Sphere(r * 0.7f, 6, 4, crownLight), {r * 0.55f, trunk + r * 1.1f, -r * 0.2f});
    Put(m, MeshBuilder::Sphere(r * 0.65f, 6, 4, crown), {-r * 0.6f, trunk + r * 0.5f, r * 0.1f});
    return m;
}

Mesh Rock(const Color& color, float size)
{
    Mesh m = MeshBuilder::Sphere(size * 0.5f, 6, 3, color);
    // Flattened to a half height of 0.35 of `size` around 0.2, the stone sinks 0.15 of `size` into
    // the ground.
    m.Transform({{0, size * 0.2f, 0}, engine::Quaternion::Euler(0, 30, 0), {1.2f, 0.7f, 1.0f}});
    Put(m, MeshBuilder::Sphere(size * 0.3f, 5, 3, color), {size * 0.45f, size * 0.1f, size * 0.1f}, {0, 10, 0},
        {1.0f, 0.8f, 1.1f});
    return m;
}

Mesh Spectator(const Color& coat, const Color& hat, const Color& skin)
{
    Mesh m = MeshBuilder::Cylinder(0.2f, 0.45f, 7, coat);
    m.Transform(At({0, 0.38f, 0}));
    Put(m, MeshBuilder::Box({0.12f, 0.18f, 0.12f}, Palette::INK), {-0.09f, 0.08f, 0});
    Put(m, MeshBuilder::Box({0.12f, 0.18f, 0.12f}, Palette::INK), {0.09f, 0.08f, 0});
    Put(m, MeshBuilder::Sphere(0.16f, 7, 5, skin), {0, 0.76f, 0});
    Put(m, MeshBuilder::Cone(0.15f, 0.22f, 7, hat), {0, 0.95f, 0});
    Put(m, MeshBuilder::Sphere(0.05f, 5, 3, Palette::WHITE), {0, 1.07f, 0});
    // Arms up: the crowd cheers.
    Put(m, MeshBuilder::Box({0.09f, 0.34f, 0.09f}, coat), {-0.26f, 0.7f, 0}, {0, 0, 25});
    Put(m, MeshBuilder::Box({0.09f, 0.34f, 0.09f}, coat), {0.26f, 0.7f, 0}, {0, 0, -25});
    Put(m, MeshBuilder::Sphere(0.06f, 5, 3, skin), {-0.33f, 0.87f, 0});
    Put(m, MeshBuilder::Sphere(0.06f, 5, 3, skin), {0.33f, 0.87f, 0});
    return m;
}

Mesh HorizonRange(int count, float halfWidth, float height, const Color& body, const Color& cap, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> jitter(0.6f, 1.0f);
    Mesh m;
    for (int i = 0; i < count; ++i)
    {
        // Each cone stands in the middle of its share of the width: 10 cones over a half width of
        // 260 stand at -234, -182 and so on to 234. The same seed repeats the outline; a further
        // draw inside the loop would change it.
        const float x = -halfWidth + 2.0f * halfWidth * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        const float h = height * jitter(random);
        const float r = h * 1.3f;
        const float z = jitter(random) * 40.0f;
        const Vector3 turn{0, 30.0f * static_cast<float>(i), 0};
        Put(m, MeshBuilder::Cone(r, h, 6, body), {x, h * 0.5f - 2.0f, z}, turn);
        // The cap is the cone's top third, a little proud of the body so that it reads as snow.
        if (cap.a > 0.0f)
            Put(m, MeshBuilder::Cone(r * 0.36f, h * 0.36f, 6, cap), {x, h * 0.82f - 2.0f + 0.3f, z - 0.5f}, turn);
    }
    return m;
}

} // namespace scenery
