/*
 * Builds a repeatable scene for render measurements and feeds it to a WorldRenderQueue frame by
 * frame. The constructor makes a few shared shapes, places many instances of them and warms up the
 * particle effect. Build then advances one clock, derives each instance's pose from it and submits
 * sky, road, meshes and particles. No random numbers are used here for placement.
 */
#include "bench/engine_render/BenchScene.h"

#include "engine/render/MeshBuilder.h"

#include <cmath>

using namespace engine;

namespace
{
/// A low-poly runner: body, head, arms and legs, about 90 triangles.
Mesh Figure(const Color& shirt)
{
    // The cylinder is the body; the other parts are merged into it with offsets from its origin,
    // so a figure is submitted as one mesh.
    Mesh m = MeshBuilder::Cylinder(0.35f, 0.9f, 8, shirt);
    m.Merge(MeshBuilder::Sphere(0.28f, 8, 5, Color::FromHex(0xF2C29B)), {{0, 0.8f, 0}, Quaternion::identity()});
    m.Merge(MeshBuilder::Box({0.18f, 0.7f, 0.18f}, shirt), {{0.45f, 0.05f, 0}, Quaternion::identity()});
    m.Merge(MeshBuilder::Box({0.18f, 0.7f, 0.18f}, shirt), {{-0.45f, 0.05f, 0}, Quaternion::identity()});
    m.Merge(MeshBuilder::Box({0.2f, 0.6f, 0.2f}, Color::FromHex(0x30354A)),
            {{0.15f, -0.75f, 0}, Quaternion::identity()});
    m.Merge(MeshBuilder::Box({0.2f, 0.6f, 0.2f}, Color::FromHex(0x30354A)),
            {{-0.15f, -0.75f, 0}, Quaternion::identity()});
    return m;
}

Mesh Tree()
{
    Mesh m = MeshBuilder::Cylinder(0.2f, 1.2f, 6, Color::FromHex(0x7A5230));
    m.Merge(MeshBuilder::Cone(1.0f, 2.2f, 8, Color::FromHex(0x2E8B57)), {{0, 1.6f, 0}, Quaternion::identity()});
    return m;
}
} // namespace

BenchScene::BenchScene()
{
    // All shapes must be in place before the loop below, which stores pointers to them: a later
    // push_back could reallocate the vector and leave those pointers dangling.
    m_shapes.push_back(Figure(Color::FromHex(0xD94A4A)));
    m_shapes.push_back(Figure(Color::FromHex(0x4A7BD9)));
    m_shapes.push_back(Tree());
    m_shapes.push_back(MeshBuilder::Box({1.2f, 1.2f, 1.2f}, Color::FromHex(0xE0B040)));
    m_shapes.push_back(MeshBuilder::Sphere(0.6f, 10, 6, Color::white()));
    for (int i = 0; i < MESHES; ++i)
    {
        // Steps of 7 modulo 13 visit all 13 lanes before repeating, giving -6 to 6. For i = 2 that
        // is 14 % 13 - 6 = -5, so x = -8.
        const float lane = static_cast<float>((i * 7) % 13) - 6.0f;
        const float z = 4.0f + static_cast<float>(i) * 0.4f;
        m_placed.push_back({&m_shapes[static_cast<std::size_t>(i) % m_shapes.size()],
                            {lane * 1.6f, 1.0f, z},
                            static_cast<float>(i) * 37.0f});
    }
    m_road = MeshBuilder::Plane(24.0f, 240.0f, Color::FromHex(0xDDE6EE), 3, 30);
    m_effect.settings.looping = true;
    m_effect.settings.duration = 1.0f;
    m_effect.settings.burstCount = 0;
    // 400 particles a second living 0.5 s each hold about 200 alive, which matches PARTICLES.
    m_effect.settings.rateOverTime = 400.0f;
    m_effect.settings.startLifetime = {0.5f, 0.5f};
    m_effect.settings.maxParticles = PARTICLES;
    m_effect.settings.startColor = Color::FromHex(0xBFE8FF);
    m_effect.SetEmitterPose({0, 1.5f, 20}, Quaternion::identity());
    m_effect.Play();
    // One simulated second, twice a particle's lifetime, brings the effect to its full count
    // before the first measured frame.
    for (int i = 0; i < 60; ++i) m_effect.Simulate(1.0f / 60.0f);

    m_camera.position = {0, 7, -8};
    m_camera.rotation = Quaternion::Euler(18, 0, 0);
    m_camera.farClipPlane = 400.0f;
    m_lighting.fog = true;
    m_lighting.fogColor = Color::FromHex(0xC0E0FF);
}

void BenchScene::Build(WorldRenderQueue& queue, float dt, int pixelWidth, int pixelHeight)
{
    m_time += dt;
    // The camera gets its size before Begin receives it.
    m_camera.SetPixelSize(pixelWidth, pixelHeight);
    m_effect.Simulate(dt);
    queue.Begin(m_camera, m_lighting);
    queue.AddSky(Color::FromHex(0x2060C0), Color::FromHex(0xC0E0FF));
    queue.AddMesh(m_road, {{0, 0, 115}, Quaternion::identity()}, Color::white(), WorldRenderQueue::GROUND_LAYER);
    for (const Placed& p : m_placed)
    {
        // Everything runs towards the player and comes round again, turning as it goes.
        Vector3 pos = p.position;
        // The position is worked out afresh from the stored start, which stays unchanged. A start
        // of z = 4 after 1 s gives 4 - 20 + 400 = 384, wrapped to 184, then 186.
        pos.z = std::fmod(pos.z - m_time * 20.0f + 400.0f, 200.0f) + 2.0f;
        queue.AddMesh(*p.mesh, {pos, Quaternion::Euler(0, p.spin + m_time * 90.0f, 0)});
    }
    queue.AddParticles(m_effect);
}
