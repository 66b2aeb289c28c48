/*
 * Drives the render components through a headless scene and judges them by the draw list that a
 * built frame leaves behind. A test creates objects, then moves them or switches them off, and
 * calls Triangles(), which has SceneRenderer rebuild the shared list as seen by the fixture's
 * camera. Effects that need time, such as particles and trails, are advanced with Frames() before
 * the list is built. Vertices and batches read from the list belong to the latest Triangles()
 * call.
 */
#include "engine/core/GameObject.h"
#include "engine/render/BillboardRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/core/EngineTestFixture.h"

using namespace engine;

namespace
{
/// A headless engine with a main camera at the origin looking down +z.
class RenderComponents : public EngineTest
{
protected:
    RenderComponents()
    {
        cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<Camera>();
    }
    // Replaces the list's contents instead of adding to them, so counts from successive calls can
    // be compared directly.
    std::size_t Triangles()
    {
        renderer.BuildFrame(list, 540, 960);
        return list.triangleCount();
    }

    GameObject* cameraObject;
    Camera* camera;
    SceneRenderer renderer;
    DrawList list;
};

// Registers itself while enabled. Add and Remove get the same interface pointer, which with two
// base classes may differ from the object's own address.
class Overlay : public Component, public IOverlayDrawer
{
public:
    Overlay(int order, Color color) : m_order(order), m_color(color) {}
    int overlayOrder() const override { return m_order; }
    // The 5 x 5 rectangle lies inside the 10 x 10 clip, so it keeps its two triangles. The missing
    // pop is what the clipDepth check relies on.
    void DrawOverlay(DrawList& l) override
    {
        l.PushClipRect({0, 0, 10, 10}); // left pushed on purpose
        l.AddRect({0, 0, 5, 5}, m_color);
    }

protected:
    void OnEnable() override { RenderRegistry::Add(static_cast<IOverlayDrawer*>(this)); }
    void OnDisable() override { RenderRegistry::Remove(static_cast<IOverlayDrawer*>(this)); }

private:
    int m_order;
    Color m_color;
};
} // namespace

TEST_F(RenderComponents, MainCameraFollowsItsObject)
{
    EXPECT_EQ(Camera::main(), camera);
    // With the camera at z = -10, the world's origin lies 10 units straight ahead: depth 10, at
    // the middle of the picture's width.
    cameraObject->transform().SetPosition({0, 0, -10});
    const Vector3 screen = camera->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(screen.z, 10.0f, 1e-4f);
    EXPECT_NEAR(screen.x, camera->pixelWidth() * 0.5f, 1e-3f);
    cameraObject->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(RenderComponents, OnlyActiveEnabledRenderersDraw)
{
    auto box = std::make_shared<const Mesh>(MeshBuilder::Box({1, 1, 1}, Color::red()));
    GameObject* a = GameObject::Create("a");
    a->transform().SetPosition({0, 0, 6});
    auto* meshRenderer = a->AddComponent<MeshRenderer>(box);
    // A measured baseline, so the later checks don't depend on how many of the box's triangles a
    // view shows.
    const std::size_t one = Triangles();
    EXPECT_GT(one, 0u);
    GameObject* b = GameObject::Create("b");
    b->transform().SetPosition({1, 0, 8});
    b->AddComponent<MeshRenderer>(box);
    EXPECT_GT(Triangles(), one);
    b->SetActive(false);
    EXPECT_EQ(Triangles(), one);
    // Here the component is switched off while its object stays active; b was hidden the other
    // way, through its object.
    meshRenderer->SetEnabled(false);
    EXPECT_EQ(Triangles(), 0u);
    // No camera: nothing of the world, but a clean frame.
    cameraObject->SetActive(false);
    // With the renderer on again, the zero below can come from nothing but the missing camera.
    meshRenderer->SetEnabled(true);
    EXPECT_EQ(Triangles(), 0u);
}

TEST_F(RenderComponents, OverlaysDrawInOrderOverTheWorldAndCannotLeakClips)
{
    GameObject* ui = GameObject::Create("ui");
    // Added in the reverse of their drawing order, so drawing them as registered would fail: order
    // 1 must come before order 5.
    ui->AddComponent<Overlay>(5, Color::blue());
    ui->AddComponent<Overlay>(1, Color::green());
    camera->drawSky = true;
    Triangles();
    // Must stop the test on failure: with fewer than 12 vertices the subtractions below would wrap
    // around.
    ASSERT_EQ(list.triangleCount(), 2u + 2u + 2u); // the sky above the horizon, two rectangles
    EXPECT_FALSE(list.batches().front().clipped);  // the sky first
    // A rectangle takes six vertices, so the last 12 are green's six followed by blue's.
    const DrawVertex& green = list.vertices()[list.vertices().size() - 12];
    const DrawVertex& blue = list.vertices()[list.vertices().size() - 6];
    EXPECT_EQ(green.g, 255);
    EXPECT_EQ(blue.b, 255);
    EXPECT_EQ(list.clipDepth(), 0u);
}

TEST_F(RenderComponents, BurstEffectReturnsToThePoolWhenItsParticlesAreGone)
{
    ParticleSettings burst;
    burst.burstCount = 12;
    burst.startLifetime = 0.3f;
    burst.duration = 0.2f;
    GameObject* effect = GameObject::Create("SnowBreakEff");
    effect->transform().SetPosition({0, 0, 10});
    auto* particles = effect->AddComponent<ParticleSystem>(burst);
    particles->deactivateWhenDone = true;
    // No frame has run yet: the burst is emitted as the component is added.
    EXPECT_EQ(particles->particleCount(), 12u);
    EXPECT_GT(Triangles(), 0u);
    // The duration of 0.2 s is over but the particles live 0.3 s, so the object must stay active.
    // Ten more frames make about 0.42 s, past both.
    Frames(15); // 0.25 s at 60 frames a second
    EXPECT_TRUE(effect->activeSelf());
    Frames(10);
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_EQ(Triangles(), 0u);
    // Handed out again: plays afresh, and stopping clears what it showed.
    effect->SetActive(true);
    EXPECT_EQ(particles->particleCount(), 12u);
    particles->Stop(true);
    EXPECT_FALSE(particles->IsAlive());
}

TEST_F(RenderComponents, TrailFollowsItsObjectAndSwitchedOffShowsNothing)
{
    GameObject* ball = GameObject::Create("SnowBall");
    auto* trail = ball->AddComponent<TrailRenderer>();
    trail->path.time = 1.0f;
    // The object moves before the frame runs, so five frames record five places. They span under
    // 0.1 s, far less than the trail's 1 s, and none expires.
    for (int i = 0; i < 5; ++i)
    {
        ball->transform().SetPosition({0, 0, 5.0f + static_cast<float>(i)});
        Frames(1);
    }
    EXPECT_EQ(trail->path.positionCount(), 5u);
    EXPECT_GT(Triangles(), 0u);
    trail->SetEnabled(false);
    EXPECT_EQ(Triangles(), 0u);
    // Enabling starts an empty path; otherwise a reused object would draw a streak from where it
    // was last seen.
    trail->SetEnabled(true);
    EXPECT_EQ(trail->path.positionCount(), 0u);
}

TEST_F(RenderComponents, LineInLocalSpaceMovesWithItsObjectAndLoops)
{
    GameObject* guide = GameObject::Create("CurvedPath");
    auto* line = guide->AddComponent<LineRenderer>();
    // The points are now offsets from the object, so its z alone decides whether the line is in
    // front of the camera or behind it.
    line->useWorldSpace = false;
    line->loop = true;
    line->SetPositions({{-1, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    guide->transform().SetPosition({0, 0, 10});
    // Three segments with the closing one, two triangles each.
    EXPECT_EQ(Triangles(), 6u);
    line->SetPosition(7, {0, 0, 0});             // ignored
    guide->transform().SetPosition({0, 0, -10}); // behind the camera
    EXPECT_EQ(Triangles(), 0u);
}

TEST_F(RenderComponents, BillboardScalesWithItsObject)
{
    GameObject* sign = GameObject::Create("sign");
    auto* billboard = sign->AddComponent<BillboardRenderer>();
    billboard->size = {2, 1};
    sign->transform().SetPosition({0, 0, 10});
    sign->transform().SetLocalScale({2, 2, 2});
    ASSERT_EQ(Triangles(), 2u);
    // Start beyond any real coordinate, so the first vertex replaces both.
    float minX = 1e9f, maxX = -1e9f;
    for (const DrawVertex& v : list.vertices())
    {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
    }
    CameraProjection frame = camera->Projection();
    frame.SetPixelSize(540, 960); // the size Triangles() draws at
    // Size 2 times scale 2 is 4 units wide, converted to pixels at the sign's depth of 10.
    EXPECT_NEAR(maxX - minX, 4.0f * frame.PixelsPerUnitAt(10), 0.01f);
}
