#include "engine/render/MeshBuilder.h"
#include "engine/render/ParticleSimulation.h"
#include "engine/render/WorldRenderQueue.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{
struct QueueFixture : ::testing::Test
{
    CameraProjection camera;
    Lighting lighting;
    WorldRenderQueue queue;
    DrawList list;

    QueueFixture()
    {
        camera.SetPixelSize(540, 960);
        queue.Begin(camera, lighting);
    }

    DrawList& Flushed()
    {
        queue.Flush(list);
        return list;
    }
    /// The colour of the triangle that starts at vertex i.
    static Color ColorAt(const DrawList& l, std::size_t i)
    {
        const DrawVertex& v = l.vertices()[i];
        return {v.r / 255.0f, v.g / 255.0f, v.b / 255.0f, v.a / 255.0f};
    }
};

Pose At(const Vector3& p)
{
    return {p, Quaternion::identity(), Vector3::one()};
}
} // namespace

TEST_F(QueueFixture, CullsWhatTheCameraCannotSee)
{
    const Mesh box = MeshBuilder::Box({1, 1, 1}, Color::red());
    queue.AddMesh(box, At({0, 0, -5}));   // behind
    queue.AddMesh(box, At({50, 0, 10}));  // far to the right
    queue.AddMesh(box, At({0, 0, 5000})); // past the far plane
    queue.AddMesh(box, At({0, 0, 10}));   // in view
    EXPECT_EQ(queue.stats().objects, 4u);
    EXPECT_EQ(queue.stats().culled, 3u);
    // A box shows at most three of its sides: six triangles.
    EXPECT_GT(queue.stats().triangles, 0u);
    EXPECT_LE(queue.stats().triangles, 6u);
}

TEST_F(QueueFixture, ClipsAtTheNearPlaneInsteadOfDroppingTheGround)
{
    // A road that starts under the camera and runs ahead: its near end must be cut, not lost.
    camera.position = {0, 5, 0};
    camera.rotation = Quaternion::Euler(15, 0, 0);
    queue.Begin(camera, lighting);
    queue.AddMesh(MeshBuilder::Plane(10, 200, Color::green()), At({0, 0, 50}), Color::white(),
                  WorldRenderQueue::GROUND_LAYER);
    const DrawList& l = Flushed();
    ASSERT_GT(l.triangleCount(), 0u);
    float lowest = 1e9f;
    for (const DrawVertex& v : l.vertices())
    {
        ASSERT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));
        lowest = std::min(lowest, v.position.y);
    }
    // The ground reaches the bottom of the screen and beyond.
    EXPECT_LT(lowest, 0.0f);
}

TEST_F(QueueFixture, DrawsBackToFrontWithLayersFirst)
{
    const Mesh near = MeshBuilder::Box({1, 1, 1}, Color::red());
    const Mesh far = MeshBuilder::Box({1, 1, 1}, Color::blue());
    const Mesh ground = MeshBuilder::Plane(4, 4, Color::green());
    queue.AddMesh(near, At({0, 0, 5}));
    queue.AddMesh(ground, At({0, -1, 8}), Color::white(), WorldRenderQueue::GROUND_LAYER);
    queue.AddMesh(far, At({0, 0, 20}));
    const DrawList& l = Flushed();
    ASSERT_GE(l.triangleCount(), 3u);
    // Ground (a lower layer, though nearer than the blue box), then blue, then red last.
    const Color first = ColorAt(l, 0);
    const Color last = ColorAt(l, l.vertices().size() - 3);
    EXPECT_GT(first.g, first.r);
    EXPECT_GT(last.r, last.b);
    bool sawBlue = false;
    for (std::size_t i = 0; i < l.vertices().size(); i += 3)
    {
        const Color c = ColorAt(l, i);
        if (c.b > c.r && c.b > c.g) sawBlue = true;
        if (c.r > c.b && c.r > c.g)
        {
            EXPECT_TRUE(sawBlue) << "red drawn before blue";
        }
    }
}

TEST_F(QueueFixture, SortsTrianglesInsideOneObject)
{
    // Two quads merged into one mesh, the near one first in the mesh: the far one must still come first.
    Mesh pair = MeshBuilder::Quad(1, 1, Color::red());
    pair.Merge(MeshBuilder::Quad(1, 1, Color::blue()), At({0, 0, 3}));
    queue.AddMesh(pair, At({0, 0, 5}));
    const DrawList& l = Flushed();
    ASSERT_EQ(l.triangleCount(), 4u);
    EXPECT_GT(ColorAt(l, 0).b, ColorAt(l, 0).r);
    EXPECT_GT(ColorAt(l, 9).r, ColorAt(l, 9).b);
}

TEST_F(QueueFixture, BackFacesAreSkippedUnlessDoubleSided)
{
    Mesh quad = MeshBuilder::Quad(1, 1, Color::white());
    // Turned away from the camera.
    const Pose away{{0, 0, 5}, Quaternion::Euler(0, 180, 0), Vector3::one()};
    queue.AddMesh(quad, away);
    EXPECT_EQ(queue.stats().triangles, 0u);
    quad.doubleSided = true;
    queue.AddMesh(quad, away);
    EXPECT_EQ(queue.stats().triangles, 2u);
}

TEST_F(QueueFixture, FacesTowardsTheLightAreBrighter)
{
    lighting.direction = Vector3::down();
    camera.position = {0, 3, 0};
    camera.rotation = Quaternion::Euler(30, 0, 0);
    queue.Begin(camera, lighting);
    Mesh top = MeshBuilder::Plane(1, 1, Color::white());
    Mesh front = MeshBuilder::Quad(1, 1, Color::white());
    top.Merge(front, At({0, -0.5f, -0.5f}));
    queue.AddMesh(top, At({0, 0, 6}));
    const DrawList& l = Flushed();
    ASSERT_EQ(l.triangleCount(), 4u);
    // The lit top (drawn first, it is farther) against the side lit by ambient only.
    EXPECT_GT(ColorAt(l, 0).r, ColorAt(l, 9).r + 0.2f);
    EXPECT_NEAR(ColorAt(l, 9).r, lighting.ambient.r, 0.01f);
}

TEST_F(QueueFixture, StripCrossingTheNearPlaneIsCut)
{
    const StripPoint points[] = {
        {{0, 0, -5}, 1, Color::white()}, {{0, 0, 5}, 1, Color::white()}, {{0, 1, 10}, 1, Color::white()}};
    queue.AddStrip(points);
    const DrawList& l = Flushed();
    // Two segments survive: the cut one and the whole one.
    EXPECT_EQ(l.triangleCount(), 4u);
    for (const DrawVertex& v : l.vertices()) EXPECT_TRUE(std::isfinite(v.position.y));
}

TEST_F(QueueFixture, ParticlesAndBillboardsFaceTheCamera)
{
    ParticleSimulation sim;
    sim.settings.startSpeed = 0.0f;
    sim.settings.startSize = 1.0f;
    sim.SetEmitterPose({0, 0, 10}, Quaternion::identity());
    sim.Emit(3);
    queue.AddParticles(sim);
    EXPECT_EQ(queue.stats().triangles, 3u * 6u);
    queue.AddBillboard(nullptr, {0, 0, 10}, {2, 2}, Color::white());
    const DrawList& l = Flushed();
    // The billboard's width on the screen is its world width at that depth.
    float minX = 1e9f, maxX = -1e9f;
    for (std::size_t i = l.vertices().size() - 6; i < l.vertices().size(); ++i)
    {
        minX = std::min(minX, l.vertices()[i].position.x);
        maxX = std::max(maxX, l.vertices()[i].position.x);
    }
    EXPECT_NEAR(maxX - minX, 2.0f * camera.PixelsPerUnitAt(10), 0.01f);
}

TEST_F(QueueFixture, SkyMeetsTheHorizonInTheMiddleForALevelCamera)
{
    queue.AddSky(Color::blue(), Color::white());
    queue.AddMesh(MeshBuilder::Box({1, 1, 1}, Color::red()), At({0, 0, 10}));
    const DrawList& l = Flushed();
    // Below the horizon: the horizon colour, as the clear colour.
    EXPECT_EQ(l.clearColor, Color::white());
    // The sky comes first whatever the order of submission; its horizon row is the screen's middle.
    EXPECT_NEAR(l.vertices()[0].position.y, 480.0f, 0.5f);
    EXPECT_EQ(l.vertices()[0].r, 255);
    EXPECT_EQ(l.vertices()[2].b, 255); // the top colour at the top
    EXPECT_EQ(l.vertices()[2].r, 0);
}

TEST_F(QueueFixture, ABillboardThatFillsTheViewFillsTheBarsBesideIt)
{
    list.SetAreaSize(540, 960);
    // At 10 units a 60° view is 11.5 units tall: a 20 x 30 picture covers it, a 2 x 2 one does not.
    queue.AddBillboard(nullptr, {0, 0, 10}, {2, 2}, Color::white());
    queue.AddBillboard(nullptr, {0, 0, 12}, {20, 30}, Color::red());
    const DrawList& l = Flushed();
    ASSERT_EQ(l.sideLayers().size(), 1u);
    const SideLayer& layer = l.sideLayers()[0];
    EXPECT_EQ(layer.top, Color::red());
    // The picture's middle part is on the screen: its edges lie between its own.
    EXPECT_GT(layer.uLeft, 0.0f);
    EXPECT_LT(layer.uRight, 1.0f);
    EXPECT_NEAR(layer.uLeft + layer.uRight, 1.0f, 1e-4f);
}
