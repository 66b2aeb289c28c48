#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/ParticleSimulation.h"
#include "engine/render/WorldRenderQueue.h"

#include <vector>

/// The benchmark's scene: a road, 500 flat-shaded figures and props along it, one looping effect of
/// 200 particles, a sky. Everything moves every frame, as in a song.
class BenchScene
{
public:
    static constexpr int MESHES = 500;
    static constexpr int PARTICLES = 200;

    BenchScene();
    /// Moves everything by `dt` seconds and fills `queue` for a 540 x 960 (or the given) target.
    void Build(engine::WorldRenderQueue& queue, float dt, int pixelWidth, int pixelHeight);

private:
    struct Placed
    {
        const engine::Mesh* mesh;
        engine::Vector3 position;
        float spin;
    };
    std::vector<engine::Mesh> m_shapes;
    std::vector<Placed> m_placed;
    engine::Mesh m_road;
    engine::ParticleSimulation m_effect;
    engine::CameraProjection m_camera;
    engine::Lighting m_lighting;
    float m_time = 0.0f;
};
