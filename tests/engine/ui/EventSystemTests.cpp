/*
 * Feeds scripted pointer events to a UI running in a test engine and checks which widget answers.
 * Most tests build canvases and widgets, queue events, run frames so that the event system handles
 * them, and then read the recorded clicks or the widget's state. Together they cover who wins
 * under the pointer, what hides or disables a widget, and how a press pairs with its release. The
 * last tests look at lifetimes: an event destroyed by its own listener, and a press left over from
 * an engine that has ended.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIEvent.h"
#include "tests/engine/ui/UITestFixture.h"

using namespace engine;
using namespace engine::ui;
using Kind = engine::ScriptedEvent::Kind;

namespace
{
/// A button widget that counts its clicks into `clicks` by name.
GameObject* MakeButton(GameObject* parent, const std::string& name, Vector2 size, Vector2 center,
                       std::vector<std::string>& clicks)
{
    GameObject* go = UITest::MakeImage(parent, name, size, center);
    // The name is copied but `clicks` is held by reference, so the vector must live as long as the
    // button can be clicked.
    go->AddComponent<Button>()->onClick.AddListener([&clicks, name] { clicks.push_back(name); });
    return go;
}
} // namespace

TEST_F(UITest, TapsReachTheTopMostWidgetUnderThePointer)
{
    // Screen centre is (360, 640); one canvas unit is one pixel.
    GameObject* low = MakeCanvas("Low", 1);
    GameObject* high = MakeCanvas("High", 5);
    std::vector<std::string> clicks;
    // Centres are offsets from the screen centre, so this one spans x 260 to 460. "DrawnLater"
    // spans 210 to 310 and "Overlay" 410 to 510, each sharing a strip of 50 with it.
    MakeButton(low, "Under", {200, 200}, {0, 0}, clicks);
    MakeButton(low, "DrawnLater", {100, 100}, {-100, 0}, clicks); // later sibling: on top of "Under"
    MakeButton(high, "Overlay", {100, 100}, {100, 0}, clicks);    // the higher canvas wins over "Under"
    // The mask shows y 890 to 990, while the button inside it reaches from 790 to 1090. A tap at
    // 1080 is thus on the button but outside the mask.
    GameObject* masked = MakeImage(low, "Viewport", {100, 100}, {0, 300});
    masked->AddComponent<RectMask2D>();
    MakeButton(masked, "Clipped", {100, 300}, {0, 0}, clicks); // sticks out of its mask
    GameObject* blocked = MakeImage(low, "Blocked", {100, 100}, {0, -300});
    // Set on the parent only; the button below it has to inherit the effect.
    blocked->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    MakeButton(blocked, "NoTouch", {100, 100}, {0, 0}, clicks);
    GameObject* off = MakeButton(low, "Disabled", {100, 100}, {250, -300}, clicks);
    // Switched off on the button itself, unlike the group above, and there is no other widget
    // under that point to take the click.
    off->GetComponent<Button>()->SetInteractable(false);

    const struct
    {
        Vector2 at;
        const char* expected; // nullptr: no click
    } cases[] = {
        {{360, 640}, "Under"},      // middle
        {{300, 640}, "DrawnLater"}, // overlap of two siblings
        {{210, 640}, "DrawnLater"}, // on its left edge exactly
        {{209.5f, 640}, nullptr},   // just outside everything
        {{460, 640}, "Overlay"},    // overlap of two canvases
        {{360, 980}, "Clipped"},    // inside the mask
        {{360, 1080}, nullptr},     // the clipped part
        {{360, 340}, nullptr},      // group that lets touches through
        {{610, 340}, nullptr},      // not interactable
    };
    for (const auto& c : cases)
    {
        // The vector is shared by all buttons and cases, so each case starts it empty.
        clicks.clear();
        Tap(c.at);
        // The failure message calls clicks.front(), which is evaluated only if the check fails,
        // and then the vector is not empty.
        if (c.expected)
            EXPECT_EQ(clicks, std::vector<std::string>{c.expected}) << c.at.x << "," << c.at.y;
        else
            EXPECT_TRUE(clicks.empty()) << c.at.x << "," << c.at.y << " clicked " << clicks.front();
    }
}

TEST_F(UITest, ClickNeedsPressAndReleaseOnTheSameButton)
{
    GameObject* canvas = MakeCanvas("Canvas");
    std::vector<std::string> clicks;
    MakeButton(canvas, "A", {100, 100}, {-100, 0}, clicks);
    MakeButton(canvas, "B", {100, 100}, {100, 0}, clicks);

    // Pressed on A (x 210 to 310) and released on B (x 410 to 510): neither may click.
    Pointer(Kind::PointerDown, {260, 640});
    Frames(1);
    Pointer(Kind::PointerUp, {460, 640});
    Frames(1);
    EXPECT_TRUE(clicks.empty());

    // A press and release inside one frame still clicks.
    Pointer(Kind::PointerDown, {460, 640});
    Pointer(Kind::PointerUp, {460, 640});
    Frames(1);
    EXPECT_EQ(clicks, std::vector<std::string>{"B"});
}

TEST_F(UITest, PressTintsAndSelectsTheButtonAndAGroupSwitchesItOff)
{
    GameObject* canvas = MakeCanvas("Canvas");
    std::vector<std::string> clicks;
    GameObject* go = MakeButton(canvas, "Button", {100, 100}, {0, 0}, clicks);
    auto* image = go->GetComponent<Image>();
    Pointer(Kind::PointerDown, {360, 640});
    Frames(1);
    EXPECT_EQ(image->transitionTint(), go->GetComponent<Button>()->colors.pressedColor);
    // Selection comes with the press; the release has not been sent yet.
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), go);
    Pointer(Kind::PointerUp, {360, 640});
    Frames(1);
    EXPECT_EQ(image->transitionTint(), Color::white());

    // The group sits on the canvas, above the button, whose own interactable flag is never
    // touched.
    canvas->AddComponent<CanvasGroup>()->interactable = false;
    Tap({360, 640});
    // The one entry is from the press and release above; the tap under the disabled group adds
    // none.
    EXPECT_EQ(clicks, std::vector<std::string>{"Button"});
    EXPECT_FALSE(go->GetComponent<Button>()->IsInteractable());
    EXPECT_EQ(image->transitionTint(), go->GetComponent<Button>()->colors.disabledColor);
}

TEST_F(UITest, ToggleFlipsOnClickAndShowsItsMark)
{
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* go = MakeImage(canvas, "Toggle", {100, 100});
    // The mark covers the point that is tapped, so the first tap also needs a click on a child to
    // reach the toggle.
    GameObject* mark = MakeImage(go, "Checkmark", {50, 50});
    auto* toggle = go->AddComponent<Toggle>();
    toggle->SetGraphic(mark);
    std::vector<bool> changes;
    toggle->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    Tap({360, 640});
    // The toggle starts out on, so the first tap turns it off and the second turns it on again.
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(mark->activeSelf());
    Tap({360, 640});
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    EXPECT_TRUE(mark->activeSelf());
}

TEST_F(UITest, RaycastResultsSortByCanvasOrderThenDepth)
{
    GameObject* a = MakeCanvas("A", 2);
    GameObject* b = MakeCanvas("B", 7);
    MakeImage(a, "A1", {100, 100});
    MakeImage(a, "A2", {100, 100});
    MakeImage(b, "B1", {100, 100});
    // No frame runs between building the images and the raycast, so the canvases are brought up to
    // date by hand.
    Canvas::ForceUpdateCanvases();
    PointerEventData e;
    e.position = {360, 640};
    std::vector<RaycastResult> results;
    EventSystem::current()->RaycastAll(e, results);
    // An assert, because the checks below index the results. All three images lie under the point:
    // B1 leads by canvas order 7 against 2, and A2 beats A1 as the later sibling.
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].gameObject->name(), "B1");
    EXPECT_EQ(results[1].gameObject->name(), "A2");
    EXPECT_EQ(results[2].gameObject->name(), "A1");
}

TEST_F(UITest, SceneGeometryInFrontOfACameraCanvasBlocksTouches)
{
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Camera>();
    GameObject* canvasObject = MakeCanvas("Canvas");
    auto* canvas = canvasObject->GetComponent<Canvas>();
    canvas->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    // The camera is never moved from where it was created, so a blocker's z can be held against
    // this distance: 2 is in front of the canvas and 5 is behind it.
    canvas->planeDistance = 3.0f;
    auto* raycaster = canvasObject->GetComponent<GraphicRaycaster>();
    std::vector<std::string> clicks;
    MakeImage(canvasObject, "Button", {100, 100})->AddComponent<Button>()->onClick.AddListener([&] {
        clicks.push_back("Button");
    });

    enum Shape
    {
        Box,
        Ball,
        Flat
    };
    const struct
    {
        Shape shape;
        float z;
        BlockingObjects mode;
        int layer;
        bool blocked;
    } cases[] = {
        {Box, 2.0f, BlockingObjects::None, 0, false},   // nothing hides the canvas without a mode
        {Box, 2.0f, BlockingObjects::ThreeD, 0, true},  // in front of the canvas
        {Box, 5.0f, BlockingObjects::ThreeD, 0, false}, // behind it
        {Box, 2.0f, BlockingObjects::ThreeD, 3, false}, // on a layer outside the mask
        {Ball, 2.0f, BlockingObjects::All, 0, true},     {Flat, 2.0f, BlockingObjects::TwoD, 0, true},
        {Flat, 2.0f, BlockingObjects::ThreeD, 0, false}, // flat shapes block only in 2D
    };
    // Every layer but 3 may block; the row with layer 3 relies on this.
    raycaster->blockingMask = ~(1 << 3);
    for (const auto& c : cases)
    {
        GameObject* blocker = GameObject::Create("Blocker");
        blocker->transform().SetPosition({0, 0, c.z});
        // The layer is set on the collider, and each case adds exactly one kind of collider.
        if (c.shape == Box) blocker->AddComponent<BoxCollider>()->layer = c.layer;
        if (c.shape == Ball) blocker->AddComponent<SphereCollider>()->layer = c.layer;
        if (c.shape == Flat) blocker->AddComponent<BoxCollider2D>()->layer = c.layer;
        raycaster->blockingObjects = c.mode;
        clicks.clear();
        Tap({360, 640});
        // Works both ways: the unblocked rows must click, which shows that the tap does reach the
        // button and that an empty list means blocked.
        EXPECT_EQ(clicks.empty(), c.blocked) << "shape " << c.shape << " at z " << c.z;
        // Blockers are not destroyed between cases, so each is switched off to keep it out of the
        // next one.
        blocker->SetActive(false);
    }
}

namespace engine::ui
{
namespace
{
TEST(UIEventLife, AnActionThatDestroysItsEventIsTheLastToRun)
{
    // A click that loads another scene at once destroys the button, and its event, mid-invoke.
    auto event = std::make_unique<UIEvent<>>();
    int ran = 0;
    // The count goes up before the reset, because the reset may destroy this very lambda and its
    // captures. Invoke must then stop without touching the event again, which leaves `ran` at 1.
    event->AddListener([&] {
        ++ran;
        event.reset();
    });
    event->AddListener([&] { ++ran; });
    event->Invoke();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(event, nullptr);

    UIEvent<> original;
    original.AddListener([&] { ++ran; });
    // A copy takes the listeners along: invoking it alone raises `ran` from 1 to 2.
    UIEvent<> copy = original;
    copy.Invoke();
    EXPECT_EQ(ran, 2);
}
} // namespace
} // namespace engine::ui

// The event system outlives the engine: a press that one engine ended while held is no press in the next one,
// whose clicks at a point (a key pressing the focused button) reach their button.
TEST(EventSystemAcrossEngines, APressLeftHeldByAnEndedEngineDoesNotHoldBackTheNextOnesClicks)
{
    // Lets the test create and end fixtures, and so engines, by itself. gtest leaves TestBody pure
    // virtual, so it needs a body even though it is never used.
    struct Session : UITest
    {
        void TestBody() override {}
    };
    // Declared before both sessions, so it outlives the listeners that write to it.
    std::vector<std::string> clicks;
    {
        Session first;
        MakeButton(first.MakeCanvas("Canvas"), "Button", {200, 200}, {0, 0}, clicks);
        // No release follows: the scope ends, and this engine with it, while the pointer is down.
        first.Pointer(Kind::PointerDown, {360, 640});
        first.Frames(1);
    }
    Session second;
    MakeButton(second.MakeCanvas("Canvas"), "Button", {200, 200}, {0, 0}, clicks);
    second.Frames(1);
    EXPECT_NE(EventSystem::current()->ClickAt({360, 640}), nullptr);
    // Exactly one entry: the first session's press never became a click, and ClickAt made one in
    // the second.
    EXPECT_EQ(clicks, std::vector<std::string>{"Button"});
}
