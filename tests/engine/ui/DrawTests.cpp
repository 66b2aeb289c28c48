/*
 * Checks what the UI hands to the renderer, without a window: sprite data, the vertices and
 * batches in a draw list, and the order of canvases. The tests build small canvas trees with the
 * fixture's helpers, then rebuild a canvas or a whole frame into a DrawList and inspect the
 * result. Vertices come six to a rectangle, in drawing order, so an index tells which picture is
 * being checked.
 */
#include "engine/render/DrawList.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Sprite.h"
#include "tests/engine/ui/UITestFixture.h"

using namespace engine;
using namespace engine::ui;

TEST_F(UITest, ManifestGivesSpriteSizesAndBordersWithoutAWindow)
{
    const auto panel = Sprites::Get("ui/panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->rect().width, 256.0f);
    EXPECT_EQ(panel->border().bottom, 80.0f);
    EXPECT_EQ(panel->texture(), nullptr); // headless: nothing to load into
    EXPECT_EQ(Sprites::Get("ui/no_such_picture"), nullptr);
    // Only the unknown name reports an error; the missing texture of the known sprite does not.
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(UITest, SlicedImageDrawsNinePiecesFadedByItsGroups)
{
    GameObject* canvas = MakeCanvas("Canvas");
    canvas->AddComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* holder = MakeImage(canvas, "Holder", {600, 600});
    holder->GetComponent<Image>()->SetAlpha(0.0f); // invisible, not drawn
    holder->AddComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* go = MakeImage(holder, "Panel", {500, 300});
    auto* image = go->GetComponent<Image>();
    image->SetSprite("ui/panel");
    image->type = Image::Type::Sliced;

    DrawList list;
    canvas->GetComponent<Canvas>()->Rebuild(&list);
    // Nine pieces of two triangles each. The transparent holder adds no vertices, yet its group
    // still fades the panel inside it.
    ASSERT_EQ(list.vertices().size(), 9u * 6u);
    // A quarter of 255 is 63.75, rounded to 64.
    EXPECT_EQ(list.vertices()[0].a, 64); // 1 × 0.5 × 0.5
    float minX = 1e9f, maxX = -1e9f;
    for (const DrawVertex& v : list.vertices())
        minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
    // The screen is 720 wide, so the centred panel reaches 250 to each side of x = 360.
    EXPECT_FLOAT_EQ(minX, 360.0f - 250.0f);
    EXPECT_FLOAT_EQ(maxX, 360.0f + 250.0f);
}

TEST_F(UITest, CanvasesDrawInSortingOrderAndMasksClip)
{
    GameObject* top = MakeCanvas("Top", 9);
    GameObject* bottom = MakeCanvas("Bottom", 1);
    MakeImage(top, "Red", {10, 10})->GetComponent<Image>()->SetColor(Color::red());
    GameObject* viewport = MakeImage(bottom, "Viewport", {100, 100});
    viewport->AddComponent<RectMask2D>();
    MakeImage(viewport, "Blue", {10, 10})->GetComponent<Image>()->SetColor(Color::blue());

    SceneRenderer renderer;
    DrawList list;
    renderer.BuildFrame(list, 720, 1280);
    // Three pictures: the viewport takes vertices 0 to 5, blue 6 to 11 and red 12 to 17. Top was
    // created first, so creation order does not decide.
    ASSERT_EQ(list.vertices().size(), 18u);
    EXPECT_EQ(list.vertices()[6].b, 255); // the bottom canvas's picture first
    EXPECT_EQ(list.vertices()[12].r, 255);
    // The viewport is 100 by 100 around (360, 640), so its clip rectangle starts at (310, 590).
    bool clipped = false;
    for (const DrawBatch& batch : list.batches())
        if (batch.clipped) clipped = batch.clip == Rect(310, 590, 100, 100);
    EXPECT_TRUE(clipped);
}

TEST_F(UITest, CanvasInsideACanvasDrawsWithItsRootUnlessItOverridesTheOrder)
{
    GameObject* top = MakeCanvas("Top", 5);
    GameObject* inner = GameObject::Create("Inner", top);
    auto* innerCanvas = inner->AddComponent<Canvas>();
    auto* innerRect = inner->GetComponent<RectTransform>();
    innerRect->SetAnchors({1, 1}, {1, 1});
    innerRect->SetAnchoredPosition({-50, -50});
    Canvas::ForceUpdateCanvases();
    // Anchored to the top right corner of the 720 by 1280 screen and moved 50 inwards on both
    // axes.
    EXPECT_EQ(inner->transform().position(), Vector3(720 - 50, 1280 - 50, 0));
    EXPECT_EQ(innerCanvas->overlayOrder(), 5);
    innerCanvas->overrideSorting = true;
    // Its own order, still 0, replaces the root's 5.
    EXPECT_EQ(innerCanvas->overlayOrder(), 0);
}
