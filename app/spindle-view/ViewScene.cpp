/*
 * Builds a small moving 3D scene from meshes made in code. BuildViewScene sets up fog, camera and
 * road, shares a few meshes among many objects and leaves the motion to components. Scroller
 * carries runners and trees towards the camera and round again, Thrower moves the ball and fires
 * the burst where it lands, and Hud draws the panel and text on top.
 */
#include "app/spindle-view/ViewScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderResources.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/WorldRenderQueue.h"

#include <cmath>
#include <string>

using namespace engine;

namespace
{
// Units per second. The road itself stands still; at 20, a runner needs 6.5 s for the 130 units of
// one round.
constexpr float ROAD_SPEED = 20.0f;

// The origin lies in the middle of the body. The legs reach down to -0.75 - 0.3 = -1.05, so a
// runner placed at y = 1.05 stands on the road.
std::shared_ptr<const Mesh> Runner(const Color& shirt)
{
    Mesh m = MeshBuilder::Cylinder(0.35f, 0.9f, 8, shirt);
    m.Merge(MeshBuilder::Sphere(0.28f, 8, 5, Color::FromHex(0xF2C29B)), {{0, 0.8f, 0}, Quaternion::identity()});
    m.Merge(MeshBuilder::Cone(0.3f, 0.4f, 8, Color::FromHex(0xD03030)), {{0, 1.15f, 0}, Quaternion::identity()});
    for (float x : {0.45f, -0.45f})
        m.Merge(MeshBuilder::Box({0.18f, 0.7f, 0.18f}, shirt), {{x, 0.05f, 0}, Quaternion::identity()});
    for (float x : {0.15f, -0.15f})
        m.Merge(MeshBuilder::Box({0.2f, 0.6f, 0.2f}, Color::FromHex(0x30354A)),
                {{x, -0.75f, 0}, Quaternion::identity()});
    // Shared and const, so one mesh can serve many renderers.
    return std::make_shared<const Mesh>(std::move(m));
}

std::shared_ptr<const Mesh> Tree()
{
    // The trunk is centred on the origin, hence the y of 0.6, half its height, where trees are
    // placed.
    Mesh m = MeshBuilder::Cylinder(0.25f, 1.2f, 6, Color::FromHex(0x7A5230));
    m.Merge(MeshBuilder::Cone(1.2f, 2.4f, 8, Color::FromHex(0x2E8B57)), {{0, 1.7f, 0}, Quaternion::identity()});
    m.Merge(MeshBuilder::Cone(0.5f, 0.5f, 8, Color::white()), {{0, 2.8f, 0}, Quaternion::identity()});
    return std::make_shared<const Mesh>(std::move(m));
}

/// Runs towards the camera like an enemy, and comes round again past it.
class Scroller : public Component
{
public:
    explicit Scroller(float spin) : m_spin(spin) {}

protected:
    void Update() override
    {
        Vector3 p = transform().position();
        p.z -= ROAD_SPEED * Time::deltaTime();
        // Adding 130 keeps the overshoot, so the spacing does not drift: -10.2 becomes 119.8. The
        // 26 trees stand 5 apart, and 26 x 5 = 130 closes them into an even ring. The limit of -10
        // lies behind the camera at z = -9, so the jump starts out of sight.
        if (p.z < -10.0f) p.z += 130.0f;
        transform().SetPosition(p);
        if (m_spin != 0.0f) transform().Rotate({0, m_spin * Time::deltaTime(), 0});
    }

private:
    float m_spin;
};

/// A ball thrown again and again from the player towards the throw line, bursting where it lands.
class Thrower : public Component
{
public:
    explicit Thrower(ParticleSystem* burst) : m_burst(burst) {}

protected:
    void Update() override
    {
        m_t += Time::deltaTime();
        const float flight = 0.8f;
        // One round is 0.8 s of flight and 0.4 s of rest at the landing place.
        if (m_t > flight + 0.4f) m_t = 0.0f;
        // Held at 1 during the rest, which keeps the ball at the far end.
        const float k = std::fmin(m_t / flight, 1.0f);
        const float x = std::sin(Time::time() * 0.7f) * 4.0f;
        // The height is a parabola over k: 1.5 at both ends and 1.5 + 4 x 0.25 = 2.5 halfway,
        // while z runs from 0 to 20.
        transform().SetPosition({x * k, 1.5f + 4.0f * k * (1.0f - k), 20.0f * k});
        // m_landed still holds the previous frame's state, so the burst plays once per throw and
        // not on each frame of the rest. It turns false again when m_t restarts.
        if (m_t >= flight && !m_landed)
        {
            m_burst->transform().SetPosition(transform().position());
            m_burst->Play();
        }
        m_landed = m_t >= flight;
    }

private:
    // Not owned; it belongs to the burst's own object, which must live as long as the ball is
    // thrown.
    ParticleSystem* m_burst;
    float m_t = 0.0f;
    bool m_landed = false;
};

/// The overlay: a panel with the frame rate and a title.
class Hud : public Component, public IOverlayDrawer
{
public:
    int overlayOrder() const override { return 0; }
    void DrawOverlay(DrawList& list) override
    {
        IRenderResources* resources = RenderResources::Get();
        Font* font = resources != nullptr ? resources->DefaultFont() : nullptr;
        // Without a main camera the size falls back to 540 x 960, the size the viewer's window is
        // opened with.
        const float w = static_cast<float>(Camera::main() ? Camera::main()->pixelWidth() : 540);
        const float h = static_cast<float>(Camera::main() ? Camera::main()->pixelHeight() : 960);
        list.AddRect({20, h - 110, w - 40, 90}, Color(0, 0, 0, 0.35f), Color(0, 0, 0, 0.55f));
        // Without a font the panel is still drawn and only the text is left out.
        if (font == nullptr) return;
        list.AddText(*font, "Spindle Rush", 40, {w * 0.5f, h - 62}, Color::white(), TextAlign::Center);
        // Unscaled time gives the real frame rate even when game time is slowed; a zero step shows
        // 0 and avoids a division by zero.
        const float fps = Time::unscaledDeltaTime() > 0.0f ? 1.0f / Time::unscaledDeltaTime() : 0.0f;
        // Each frame moves the figure 5% of the way to the new value, so it stays readable: from
        // 60, one frame at 30 fps gives 58.5.
        m_smoothed = m_smoothed * 0.95f + fps * 0.05f;
        list.AddText(*font,
                     std::to_string(static_cast<int>(m_smoothed + 0.5f)) + " fps   F11 full screen   F12 picture", 18,
                     {w * 0.5f, h - 95}, Color::FromHex(0xFFE070), TextAlign::Center);
    }

protected:
    // Add and Remove must get the same interface pointer. Removing it on disable keeps the
    // registry from drawing a HUD that is switched off.
    void OnEnable() override { RenderRegistry::Add(static_cast<IOverlayDrawer*>(this)); }
    void OnDisable() override { RenderRegistry::Remove(static_cast<IOverlayDrawer*>(this)); }

private:
    float m_smoothed = 60.0f;
};
} // namespace

void BuildViewScene()
{
    Lighting& light = RenderSettings::lighting();
    light.fog = true;
    light.fogColor = Color::FromHex(0xCFE6FF);
    // Objects come round about 129 units from the camera, 89 of the 100 units into the fog, which
    // softens their appearance.
    light.fogStart = 40.0f;
    light.fogEnd = 140.0f;

    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    auto* camera = cam->AddComponent<Camera>();
    camera->drawSky = true;
    // Beyond the fog's end at 140, so things are cut off only where the fog already hides them.
    camera->farClipPlane = 200.0f;
    cam->transform().SetPosition({0, 7, -9});
    cam->transform().SetEulerAngles({20, 0, 0});

    GameObject* road = GameObject::Create("Road");
    road->AddComponent<MeshRenderer>(
            std::make_shared<const Mesh>(MeshBuilder::Plane(20, 160, Color::FromHex(0xF4F8FC), 4, 32)))
        ->sortingLayer = WorldRenderQueue::GROUND_LAYER;
    road->transform().SetPosition({0, 0, 70});
    GameObject* lane = GameObject::Create("Lane");
    lane->AddComponent<MeshRenderer>(
            std::make_shared<const Mesh>(MeshBuilder::Plane(6, 160, Color::FromHex(0xB8D4EA), 1, 32)))
        ->sortingLayer = WorldRenderQueue::GROUND_LAYER;
    // Raised by 0.01 so that the lane and the road do not share a plane and flicker.
    lane->transform().SetPosition({0, 0.01f, 70});

    const auto red = Runner(Color::FromHex(0xD94A4A));
    const auto blue = Runner(Color::FromHex(0x4A7BD9));
    for (int i = 0; i < 24; ++i)
    {
        GameObject* runner = GameObject::Create("Enemy");
        runner->AddComponent<MeshRenderer>(i % 2 ? red : blue);
        runner->AddComponent<Scroller>(0.0f);
        // (i * 5) % 7 - 3 spreads the runners over seven places across the lane without random
        // numbers: -3, 2, 0, -2 and so on.
        runner->transform().SetPosition({static_cast<float>((i * 5) % 7) - 3.0f, 1.05f, 10.0f + i * 5.0f});
        runner->transform().SetEulerAngles({0, 180, 0});
    }
    const auto tree = Tree();
    for (int i = 0; i < 26; ++i)
    {
        GameObject* t = GameObject::Create("Tree");
        t->AddComponent<MeshRenderer>(tree);
        t->AddComponent<Scroller>(0.0f);
        t->transform().SetPosition({i % 2 ? 9.5f : -9.5f, 0.6f, static_cast<float>(i) * 5.0f});
    }

    GameObject* burstObject = GameObject::Create("SnowBreakEff");
    ParticleSettings snow;
    snow.burstCount = 40;
    snow.startLifetime = {0.4f, 0.9f};
    snow.startSpeed = {3.0f, 7.0f};
    snow.startSize = {0.25f, 0.5f};
    snow.coneAngle = 70.0f;
    snow.sizeOverLifetimeEnd = 0.3f;
    auto* burst = burstObject->AddComponent<ParticleSystem>(snow);
    burst->playOnAwake = false;

    GameObject* ball = GameObject::Create("SnowBall");
    ball->AddComponent<MeshRenderer>(std::make_shared<const Mesh>(MeshBuilder::Sphere(0.35f, 8, 5, Color::white())));
    auto* trail = ball->AddComponent<TrailRenderer>();
    // The ball covers 20 units in 0.8 s, so 0.25 s of trail is about 6 units long.
    trail->path.time = 0.25f;
    trail->path.startWidth = 0.5f;
    // Both ends have the same colour and only the alpha falls to 0, so the trail fades without
    // changing its tint.
    trail->path.colorGradient = Gradient(Color::FromHex(0xE0F4FF), Color::FromHex(0xE0F4FF, 0.0f));
    ball->AddComponent<Thrower>(burst);

    GameObject::Create("HUD")->AddComponent<Hud>();
}
