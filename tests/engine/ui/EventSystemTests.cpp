#include "tests/engine/ui/UITestFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Toggle.h"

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
    MakeButton(low, "Under", {200, 200}, {0, 0}, clicks);
    MakeButton(low, "DrawnLater", {100, 100}, {-100, 0}, clicks); // later sibling: on top of "Under"
    MakeButton(high, "Overlay", {100, 100}, {100, 0}, clicks);     // the higher canvas wins over "Under"
    GameObject* masked = MakeImage(low, "Viewport", {100, 100}, {0, 300});
    masked->AddComponent<RectMask2D>();
    MakeButton(masked, "Clipped", {100, 300}, {0, 0}, clicks);     // sticks out of its mask
    GameObject* blocked = MakeImage(low, "Blocked", {100, 100}, {0, -300});
    blocked->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    MakeButton(blocked, "NoTouch", {100, 100}, {0, 0}, clicks);
    GameObject* off = MakeButton(low, "Disabled", {100, 100}, {250, -300}, clicks);
    off->GetComponent<Button>()->SetInteractable(false);

    const struct
    {
        Vector2 at;
        const char* expected; // nullptr: no click
    } cases[] = {
        {{360, 640}, "Under"},        // middle
        {{300, 640}, "DrawnLater"},   // overlap of two siblings
        {{210, 640}, "DrawnLater"},   // on its left edge exactly
        {{209.5f, 640}, nullptr},     // just outside everything
        {{460, 640}, "Overlay"},      // overlap of two canvases
        {{360, 980}, "Clipped"},      // inside the mask
        {{360, 1080}, nullptr},       // the clipped part
        {{360, 340}, nullptr},        // group that lets touches through
        {{610, 340}, nullptr},        // not interactable
    };
    for (const auto& c : cases)
    {
        clicks.clear();
        Tap(c.at);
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
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), go);
    Pointer(Kind::PointerUp, {360, 640});
    Frames(1);
    EXPECT_EQ(image->transitionTint(), Color::white());

    canvas->AddComponent<CanvasGroup>()->interactable = false;
    Tap({360, 640});
    EXPECT_EQ(clicks, std::vector<std::string>{"Button"});
    EXPECT_FALSE(go->GetComponent<Button>()->IsInteractable());
    EXPECT_EQ(image->transitionTint(), go->GetComponent<Button>()->colors.disabledColor);
}

TEST_F(UITest, ToggleFlipsOnClickAndShowsItsMark)
{
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* go = MakeImage(canvas, "Toggle", {100, 100});
    GameObject* mark = MakeImage(go, "Checkmark", {50, 50});
    auto* toggle = go->AddComponent<Toggle>();
    toggle->SetGraphic(mark);
    std::vector<bool> changes;
    toggle->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    Tap({360, 640});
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
    Canvas::ForceUpdateCanvases();
    PointerEventData e;
    e.position = {360, 640};
    std::vector<RaycastResult> results;
    EventSystem::current()->RaycastAll(e, results);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].gameObject->name(), "B1");
    EXPECT_EQ(results[1].gameObject->name(), "A2");
    EXPECT_EQ(results[2].gameObject->name(), "A1");
}
