#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UITestFixture.h"

#include <cmath>

using namespace engine;
using namespace engine::ui;
using Kind = engine::ScriptedEvent::Kind;

/// A 400 x 600 list in the middle of the screen with 20 rows of 100, each a button; 1400 units hidden.
class ScrollTest : public UITest
{
public:
    ScrollTest()
    {
        GameObject* canvas = MakeCanvas("Canvas");
        GameObject* view = MakeImage(canvas, "ScrollView", {400, 600});
        view->AddComponent<RectMask2D>();
        scroll = view->AddComponent<ScrollRect>();
        GameObject* contentObject = GameObject::Create("Content", view);
        content = contentObject->AddComponent<RectTransform>();
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 0});
        content->SetAnchoredPosition({0, 0});
        contentObject->AddComponent<VerticalLayoutGroup>();
        contentObject->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        for (int i = 0; i < 20; ++i)
        {
            const std::string name = "Row" + std::to_string(i);
            GameObject* row = MakeImage(contentObject, name, {400, 100});
            row->AddComponent<Button>()->onClick.AddListener([this, name] { clicks.push_back(name); });
        }
        scroll->SetContent(content);
        Frames(1);
    }

    /// Presses at `from`, moves `step` pixels up per frame for `frames` frames, releases.
    void Fling(Vector2 from, float step, int frames)
    {
        Pointer(Kind::PointerDown, from);
        Frames(1);
        for (int i = 1; i <= frames; ++i)
        {
            Pointer(Kind::PointerMove, {from.x, from.y + step * static_cast<float>(i)});
            Frames(1);
        }
        Pointer(Kind::PointerUp, {from.x, from.y + step * static_cast<float>(frames)});
        Frames(1);
    }

    /// Runs frames until the content rests (at most ten seconds).
    void Settle()
    {
        for (int i = 0; i < 600 && (scroll->velocity() != Vector2{} || scroll->CalculateOffset({}) != Vector2{}); ++i)
            Frames(1);
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(ScrollTest, TapOnARowClicksButADragScrollsWithoutClicking)
{
    Tap({360, 640 + 300 - 150}); // the second row from the top
    EXPECT_EQ(clicks, std::vector<std::string>{"Row1"});
    clicks.clear();
    Fling({360, 640}, 20, 5);
    EXPECT_TRUE(clicks.empty());
    EXPECT_GT(content->anchoredPosition().y, 90.0f);
    // A tap below the mask's edge on a row that shows through nothing does not click.
    Tap({360, 640 - 320});
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ScrollTest, GlideSlowsByTheDecelerationRate)
{
    const float v0 = 600.0f;
    scroll->SetVelocity({0, v0});
    Settle();
    // Each frame keeps q = rate^dt of the speed: the content travels v0·dt·q/(1−q), less a tail below 1/s.
    const float dt = 1.0f / 60.0f;
    const float q = std::pow(scroll->decelerationRate, dt);
    EXPECT_NEAR(content->anchoredPosition().y, v0 * dt * q / (1.0f - q), 1.0f);
}

TEST_F(ScrollTest, AHardFlingEndsExactlyAtTheLastRow)
{
    Fling({360, 400}, 80, 6);
    Settle();
    EXPECT_NEAR(content->anchoredPosition().y, 1400.0f, 0.01f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4);
}

TEST_F(ScrollTest, OverscrollSpringsBackAndClampedStopsAtTheEdge)
{
    content->SetAnchoredPosition({0, -200});
    Frames(60);
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 0.5f);

    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->SetVelocity({0, -3000});
    Settle();
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 1e-3);
}

TEST_F(ScrollTest, DraggingPastTheEndGivesWayLessThanThePointerMoves)
{
    Fling({360, 800}, -50, 4); // pull the top of the list down by 200
    // Released above the top: the spring has already started, but the stretch was less than 200.
    EXPECT_LT(content->anchoredPosition().y, 0.0f);
    EXPECT_GT(content->anchoredPosition().y, -150.0f);
    Settle();
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 0.5f);
}

TEST_F(ScrollTest, WheelTowardsThePlayerShowsLaterRows)
{
    Pointer(Kind::PointerMove, {360, 640});
    Frames(1);
    engine::ScriptedEvent wheel;
    wheel.kind = engine::ScriptedEvent::Kind::Scroll;
    wheel.position = {0, -3};
    backend.Inject(wheel);
    Frames(1);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 3 * scroll->scrollSensitivity);
    // Outside the list the wheel does nothing.
    Pointer(Kind::PointerMove, {40, 40});
    backend.Inject(wheel);
    Frames(1);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 3 * scroll->scrollSensitivity);
}

TEST_F(UITest, HorizontalScrollViewMovesOnlyAlongXAndClampsAtItsEnds)
{
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* view = MakeImage(canvas, "Strip", {400, 100});
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = true;
    scroll->vertical = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    auto* content = RectTransform::Create(view, "Content", {1000, 100});
    content->SetAnchors({0, 0.5f}, {0, 0.5f});
    content->SetPivot({0, 0.5f});
    content->SetAnchoredPosition({0, 0});
    scroll->SetContent(content);
    Frames(1);

    Pointer(Kind::PointerDown, {500, 640});
    Frames(1);
    for (float x : {480.0f, 400.0f, 300.0f, 200.0f})
    {
        Pointer(Kind::PointerMove, {x, 700});
        Frames(1);
    }
    // The drag starts where the pointer passed the threshold (x 480) and follows it from there.
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -280.0f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f);
    Pointer(Kind::PointerMove, {-600, 700}); // far past the right end
    Frames(1);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -600.0f);
    Pointer(Kind::PointerUp, {-600, 700});
    Frames(30);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -600.0f);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().x, 1.0f);
}
