#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "tests/engine/ui/UITestFixture.h"
#include "ui/RadiusRaycastHandler.h"
#include "ui/RadiusRaycaster.h"
#include "ui/RadiusTouchUI.h"

using namespace engine;
using namespace engine::ui;
using Priority = RadiusTouchUI::Priority;

/// A scene with the handler; canvases get a radius caster instead of the plain one.
class RadiusTest : public UITest
{
public:
    RadiusTest() { GameObject::Create("Handler")->AddComponent<RadiusRaycastHandler>(); }

    GameObject* MakeRadiusCanvas(const std::string& name, int sortingOrder)
    {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<Canvas>()->sortingOrder = sortingOrder;
        go->AddComponent<RadiusRaycaster>();
        return go;
    }
    static RadiusTouchUI* Touch(GameObject* go, Priority priority)
    {
        auto* touch = go->AddComponent<RadiusTouchUI>();
        touch->m_priority = priority;
        return touch;
    }
    /// The widget the event system would get at a screen point, or "" for none.
    std::string HitAt(Vector2 at)
    {
        Canvas::ForceUpdateCanvases();
        PointerEventData e;
        e.position = at;
        std::vector<RaycastResult> results;
        EventSystem::current()->RaycastAll(e, results);
        EXPECT_LE(results.size(), 1u);
        return results.empty() ? "" : results.front().gameObject->name();
    }
};

// The screen centre is (360, 640); one canvas unit is one pixel.

TEST_F(RadiusTest, TouchInTheGapGoesToTheNearerButton)
{
    GameObject* canvas = MakeRadiusCanvas("Canvas", 0);
    // 100 wide, 40 apart: left one ends at x 340, right one starts at 380.
    Touch(MakeImage(canvas, "Left", {100, 100}, {-70, 0}), Priority::Normal);
    Touch(MakeImage(canvas, "Right", {100, 100}, {70, 0}), Priority::Normal);
    EXPECT_EQ(HitAt({355, 640}), "Left"); // 15 from Left, 25 from Right
    EXPECT_EQ(HitAt({365, 640}), "Right");
    EXPECT_EQ(HitAt({339, 640}), "Left");            // really on it
    EXPECT_EQ(HitAt({360 - 120 - 31, 640}), "");     // beyond the 30-unit margin
    EXPECT_EQ(HitAt({360 - 120 - 30, 640}), "Left"); // on the margin's edge
}

TEST_F(RadiusTest, PriorityAndRealTouchDecideBetweenOverlappingAreas)
{
    const struct
    {
        Priority other;
        const char* expected;
    } cases[] = {
        {Priority::Low, "Plain"},
        {Priority::Normal, "Plain"},
        {Priority::High, "Margin"},
    };
    for (const auto& c : cases)
    {
        GameObject* canvas = MakeRadiusCanvas("Canvas", 0);
        MakeImage(canvas, "Plain", {100, 100}, {0, 0});
        Touch(MakeImage(canvas, "Margin", {100, 100}, {120, 0}), c.other); // its margin reaches back to x 400
        EXPECT_EQ(HitAt({405, 640}), c.expected) << static_cast<int>(c.other);
        canvas->SetActive(false);
    }

    // Two radius widgets: the High one wins even where the touch is on the Normal one.
    GameObject* canvas = MakeRadiusCanvas("Canvas", 0);
    Touch(MakeImage(canvas, "Normal", {100, 100}, {0, 0}), Priority::Normal);
    Touch(MakeImage(canvas, "High", {100, 100}, {120, 0}), Priority::High);
    EXPECT_EQ(HitAt({405, 640}), "High");
}

TEST_F(RadiusTest, InnerBorderOffsetsMoveTheRealRectangle)
{
    GameObject* canvas = MakeRadiusCanvas("Canvas", 0);
    RadiusTouchUI* shrunk = Touch(MakeImage(canvas, "Shrunk", {100, 100}, {-60, 0}), Priority::Normal);
    shrunk->m_useInnerBorderOffset = true;
    shrunk->m_innerBorderOffsetRight = -40;                                   // really only 60 wide: x 250..310
    Touch(MakeImage(canvas, "Other", {100, 100}, {60, 0}), Priority::Normal); // x 370..470
    // x 345 lies on Shrunk's drawn rectangle but beyond the margin of its real one.
    EXPECT_EQ(HitAt({345, 640}), "Other");
    EXPECT_EQ(HitAt({335, 640}), "Shrunk");
}

TEST_F(RadiusTest, HigherCanvasWinsWhenBothAreReallyTouched)
{
    GameObject* low = MakeRadiusCanvas("Low", 3);
    GameObject* high = MakeRadiusCanvas("High", 4);
    Touch(MakeImage(low, "A", {100, 100}), Priority::High);
    MakeImage(high, "B", {100, 100});
    EXPECT_EQ(HitAt({360, 640}), "B");
    // Really on only one of them: that one, whatever the order.
    MakeImage(low, "C", {100, 100}, {0, 200});
    EXPECT_EQ(HitAt({360, 840}), "C");
}

TEST_F(RadiusTest, GlobalOverloadGivesPlainWidgetsAMarginAndCastersFollowTheirSwitch)
{
    GameObject* canvas = MakeRadiusCanvas("Canvas", 0);
    MakeImage(canvas, "Plain", {100, 100});
    EXPECT_EQ(HitAt({415, 640}), "");
    auto* caster = canvas->GetComponent<RadiusRaycaster>();
    caster->m_globalRadiusOverload = true;
    EXPECT_EQ(HitAt({415, 640}), "Plain"); // within the caster's 10
    EXPECT_EQ(HitAt({421, 640}), "");
    caster->SetEnabled(false);
    EXPECT_EQ(HitAt({360, 640}), "");
    EXPECT_EQ(RadiusRaycastHandler::I()->enabledList().size(), 0u);
}

TEST_F(RadiusTest, HandlerPoolKeepsItsHolders)
{
    GameObject* canvas = MakeRadiusCanvas("Canvas", 0);
    MakeImage(canvas, "W", {100, 100});
    for (int i = 0; i < 5; ++i) HitAt({360, 640});
    EXPECT_EQ(RadiusRaycastHandler::I()->poolSize(), RadiusRaycastHandler::POOL_SIZE);
}

TEST_F(RadiusTest, GeometryInFrontOfACameraCanvasHidesItsWidgets)
{
    GameObject* cameraObject = GameObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    GameObject* canvasObject = MakeRadiusCanvas("Canvas", 0);
    auto* canvas = canvasObject->GetComponent<Canvas>();
    canvas->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    canvas->planeDistance = 3.0f;
    canvas->SetWorldCamera(camera);
    auto* caster = canvasObject->GetComponent<RadiusRaycaster>();
    caster->blockingObjects = RadiusRaycaster::BlockingObjects::ThreeD;
    Touch(MakeImage(canvasObject, "Button", {100, 100}), Priority::Normal);
    GameObject* wall = GameObject::Create("Wall");
    wall->AddComponent<BoxCollider>();

    wall->transform().SetPosition({0, 0, 2}); // between the camera and the canvas
    EXPECT_EQ(HitAt({360, 640}), "");
    wall->transform().SetPosition({0, 0, 6}); // behind it
    EXPECT_EQ(HitAt({360, 640}), "Button");
    caster->blockingObjects = RadiusRaycaster::BlockingObjects::None;
    wall->transform().SetPosition({0, 0, 2});
    EXPECT_EQ(HitAt({360, 640}), "Button");
}
