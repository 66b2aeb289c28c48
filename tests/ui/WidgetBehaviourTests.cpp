/*
 * Checks single widgets: the mover that slides a panel in and out, the button that grows under a
 * press, the scroll list that switches off far items, and the border setter for sprites. The mover
 * tests call OnUpdate by hand, one call for each fixed step, so its factor can be compared with
 * exact values. The other tests build a small canvas, let frames run so that the components set
 * themselves up, and then look at the objects they changed.
 */
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/ui/PageTestFixture.h"
#include "ui/ButtonAnimUI.h"
#include "ui/ScrollOcclusion.h"
#include "ui/UIMovHelper.h"
#include "ui/UIScalable.h"

using namespace engine;
using namespace engine::ui;

namespace
{
/// A mover at (10, 20), with a "markerOut" child 500 units below when asked.
UIMovHelper* MakeMover(bool withMarker)
{
    GameObject* go = GameObject::Create("Mover");
    go->transform().SetLocalPosition({10, 20, 0});
    // The marker's position is local to the mover, so the hidden place is y 20 - 500 = -480. It is
    // created before the component, which starts there.
    if (withMarker) GameObject::Create("markerOut", go)->transform().SetLocalPosition({0, -500, 0});
    return go->AddComponent<UIMovHelper>();
}
} // namespace

TEST_F(UITest, MoverEasesInByAnEighthOfTheWayEachFixedStep)
{
    UIMovHelper* mover = MakeMover(true);
    EXPECT_EQ(mover->transform().localPosition(), Vector3(10, -480, 0)); // starts hidden
    // Each step adds an eighth of what is left: 0.125, then 0.125 + 0.875 / 8 = 0.234375, then
    // 0.234375 + 0.765625 / 8 = 0.330078125.
    const float expected[] = {0.125f, 0.234375f, 0.330078125f};
    for (float f : expected)
    {
        mover->OnUpdate();
        EXPECT_FLOAT_EQ(mover->GetCurrentFactor(), f);
    }
    EXPECT_FLOAT_EQ(mover->transform().localPosition().y, -480.0f + 500.0f * 0.330078125f);
    // Three steps are done, so this loop brings the count to 52. About 0.00097 of the way is then
    // left (0.875 to the power 52), and the next step goes to exactly 1 instead of creeping closer
    // for ever.
    for (int i = 3; i < 52; ++i) mover->OnUpdate();
    EXPECT_LT(mover->GetCurrentFactor(), 1.0f);
    mover->OnUpdate(); // the 53rd
    EXPECT_EQ(mover->GetCurrentFactor(), 1.0f);
    EXPECT_EQ(mover->transform().localPosition(), Vector3(10, 20, 0));

    // Without a marker the factor still runs, but there is nowhere to move to, so the position
    // stays.
    UIMovHelper* still = MakeMover(false);
    still->OnUpdate();
    EXPECT_GT(still->GetCurrentFactor(), 0.0f);
    EXPECT_EQ(still->transform().localPosition(), Vector3(10, 20, 0));
}

TEST_F(UITest, MoverThatHidesWhenOutSwitchesItsObjectOffAndOnAgain)
{
    UIMovHelper* mover = MakeMover(true);
    mover->m_hideWhenMoveOutFinished = true;
    // 60 steps are more than the 53 a full move takes, so hiding starts from the place fully in.
    for (int i = 0; i < 60; ++i) mover->OnUpdate();
    mover->Hide(true);
    int updates = 0;
    while (mover->gameObject()->activeSelf() && updates < 500)
    {
        const float before = mover->GetCurrentFactor();
        mover->OnUpdate();
        ++updates;
        if (!mover->gameObject()->activeSelf())
        {
            // The object goes off only in an update that began with less than a thousandth left,
            // so the move out is seen to its end.
            EXPECT_LT(before, 0.001f);
        }
    }
    EXPECT_FALSE(mover->gameObject()->activeSelf());
    mover->SetParentStatus(true);
    mover->Show(true);
    EXPECT_FALSE(mover->gameObject()->activeSelf()); // its screen is hidden
    // The Show made while the screen was hidden is remembered: clearing the status turns the
    // object on without another update.
    mover->SetParentStatus(false);
    EXPECT_TRUE(mover->gameObject()->activeSelf());
    mover->ResetMe();
    EXPECT_EQ(mover->GetCurrentFactor(), 0.0f);
    EXPECT_EQ(mover->transform().localPosition(), Vector3(10, -480, 0));
}

TEST_F(UITest, ButtonGrowsWhilePressedUnlessItIsNotInteractable)
{
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* go = MakeImage(canvas, "Button", {100, 100});
    auto* button = go->AddComponent<Button>();
    go->AddComponent<ButtonAnimUI>();
    Frames(1);
    Pointer(ScriptedEvent::Kind::PointerDown, {360, 640});
    Frames(20);
    // The scale eases towards 1.1, so it is compared with a tolerance.
    EXPECT_NEAR(go->transform().localScale().x, 1.1f, 1e-4);
    Pointer(ScriptedEvent::Kind::PointerUp, {360, 640});
    Frames(20);
    EXPECT_NEAR(go->transform().localScale().x, 1.0f, 1e-4);

    button->SetInteractable(false);
    Pointer(ScriptedEvent::Kind::PointerDown, {360, 640});
    Frames(20);
    EXPECT_EQ(go->transform().localScale(), Vector3::one());
}

TEST_F(UITest, ScrollOcclusionSwitchesOffItemsBeyondTheMargin)
{
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* view = MakeImage(canvas, "ScrollView", {400, 600});
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = GameObject::Create("Content", view);
    auto* contentRect = content->AddComponent<RectTransform>();
    // Stretched across the view's width and held at its top edge. With the pivot at the top as
    // well, the content grows downwards as items are added.
    contentRect->SetAnchors({0, 1}, {1, 1});
    contentRect->SetPivot({0.5f, 1});
    content->AddComponent<VerticalLayoutGroup>();
    content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 10; ++i) MakeImage(content, "Item", {400, 100});
    scroll->SetContent(contentRect);
    auto* occlusion = view->AddComponent<ScrollOcclusion>();
    Frames(1);
    occlusion->Init();
    EXPECT_EQ(content->transform().localPosition(), Vector3(0, -100, 0));
    ASSERT_EQ(occlusion->Items().size(), 10u);
    Frames(1); // the move is a scroll change: the layout switches off
    EXPECT_FALSE(content->GetComponent<VerticalLayoutGroup>()->enabled());
    EXPECT_FLOAT_EQ(occlusion->DisableMarginY(), 600.0f + 100.0f);

    RectTransform* item = occlusion->Items().front();
    // Placed in the view's own space, so the distance is measured from the view and not from the
    // scrolled content. With the layout off, nothing puts the item back in its row.
    item->transform().SetPosition(view->transform().TransformPoint({0, 700, 0}));
    occlusion->OnScroll({});
    // The margin is inclusive: an item at exactly 700 stays on, and half a unit more switches it
    // off.
    EXPECT_TRUE(item->gameObject()->activeSelf());
    item->transform().SetPosition(view->transform().TransformPoint({0, 700.5f, 0}));
    occlusion->OnScroll({});
    EXPECT_FALSE(item->gameObject()->activeSelf());
}

TEST_F(UITest, ScalableSetsTheSpriteBorderOnlyWhenThereIsASprite)
{
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* plain = MakeImage(canvas, "Plain", {100, 100});
    // Set after the component is added but before the first frame, so the border must not be read
    // as early as the adding.
    plain->AddComponent<UIScalable>()->m_border = {10, 20, 30, 40};
    GameObject* framed = MakeImage(canvas, "Framed", {100, 100});
    framed->GetComponent<Image>()->SetSprite("ui/panel");
    framed->AddComponent<UIScalable>()->m_border = {10, 20, 30, 40};
    Frames(1);
    EXPECT_EQ(plain->GetComponent<Image>()->overrideSprite(), nullptr);
    const Sprite* sprite = framed->GetComponent<Image>()->activeSprite();
    // The border goes on a separate sprite, so other users of the loaded one keep theirs. Only the
    // border differs; the rectangle is the same.
    ASSERT_NE(sprite, framed->GetComponent<Image>()->sprite().get());
    EXPECT_EQ(sprite->border().top, 40.0f);
    EXPECT_EQ(sprite->rect(), framed->GetComponent<Image>()->sprite()->rect());
}
