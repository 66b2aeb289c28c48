/*
 * Builds small widget trees on the fixture's 720 x 1280 headless screen and compares the
 * rectangles they end up with against positions worked out by hand. Apart from the text test, each
 * test sets up its widgets, calls Canvas::ForceUpdateCanvases and only then reads sizes and
 * corners, repeating the call after a later change. The top-level widgets sit at the middle of the
 * screen unless re-anchored, so 360 and 640 in the expected values are that centre in pixels.
 */
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UITestFixture.h"

using namespace engine;
using namespace engine::ui;

namespace
{
// Corners 0 and 2 are the bottom-left and top-right ones, so their mean is the middle of the
// widget wherever its pivot is.
Vector2 Center(GameObject* go)
{
    const auto corners = go->GetComponent<RectTransform>()->GetWorldCorners();
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}
} // namespace

TEST_F(UITest, CanvasScalerMatchesTheReferenceWidthAndCornersAreScreenPixels)
{
    // The fixture pairs the width 1080 with a height of 1920, the screen's own 9:16 shape, so
    // width and height both give the scale 2/3.
    GameObject* canvas = MakeCanvas("Canvas", 0, 1080);
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->scaleFactor(), 720.0f / 1080.0f);
    EXPECT_FLOAT_EQ(canvas->GetComponent<RectTransform>()->size().x, 1080.0f);

    // A widget in the top-right corner, 300 x 150 reference units, 30 units in from both edges.
    GameObject* w = MakeImage(canvas, "Corner", {300, 150});
    auto* rect = w->GetComponent<RectTransform>();
    rect->SetAnchors({1, 1}, {1, 1});
    rect->SetPivot({1, 1});
    rect->SetAnchoredPosition({-30, -30});
    Canvas::ForceUpdateCanvases();
    const auto corners = rect->GetWorldCorners();
    // At 2/3 pixel per unit the 30-unit inset becomes 20 pixels and the 300 x 150 widget 200 x
    // 100.
    EXPECT_NEAR(corners[2].x, 720.0f - 20.0f, 1e-3);
    EXPECT_NEAR(corners[2].y, 1280.0f - 20.0f, 1e-3);
    EXPECT_NEAR(corners[0].x, 720.0f - 20.0f - 200.0f, 1e-3);
    EXPECT_NEAR(corners[0].y, 1280.0f - 20.0f - 100.0f, 1e-3);
}

TEST_F(UITest, StretchedWidgetFollowsItsParentAndKeepsItsAnchoredPosition)
{
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* panel = MakeImage(canvas, "Panel", {400, 400});
    GameObject* bar = MakeImage(panel, "Bar", {0, 50});
    auto* barRect = bar->GetComponent<RectTransform>();
    barRect->SetAnchors({0, 1}, {1, 1}); // across the top
    barRect->SetPivot({0.5f, 1});
    // The x anchors span the parent, so -20 is added to its width: 400 - 20 = 380. The y anchors
    // coincide, so 50 is the height itself.
    barRect->SetSizeDelta({-20, 50});
    barRect->SetAnchoredPosition({0, -10});
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(barRect->size().x, 380.0f);
    // From the panel's top at 840, the pivot lies 10 lower and the centre another half height
    // lower: 805.
    EXPECT_NEAR(Center(bar).y, 640.0f + 200.0f - 10.0f - 25.0f, 1e-3);

    panel->GetComponent<RectTransform>()->SetSizeDelta({600, 200});
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(barRect->size().x, 580.0f);
    EXPECT_NEAR(Center(bar).y, 640.0f + 100.0f - 10.0f - 25.0f, 1e-3);
    EXPECT_EQ(barRect->anchoredPosition(), Vector2(0, -10));

    // Moving the transform directly (as motion code does) moves the anchored position with it.
    Vector3 local = bar->transform().localPosition();
    // No layout pass follows, so the anchored position has to reflect the move as soon as it is
    // read.
    bar->transform().SetLocalPosition({local.x + 7, local.y, 0});
    EXPECT_EQ(barRect->anchoredPosition(), Vector2(7, -10));
}

TEST_F(UITest, VerticalGroupWithFitterStacksRowsFromTheTop)
{
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* list = MakeImage(canvas, "List", {300, 10});
    auto* group = list->AddComponent<VerticalLayoutGroup>();
    // The third value is the top padding and the fourth the bottom one, as the expected positions
    // below show.
    group->padding = {10, 10, 20, 5};
    group->spacing = 8;
    auto* fitter = list->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    const float heights[] = {100, 50, 70};
    std::vector<GameObject*> rows;
    for (float h : heights) rows.push_back(MakeImage(list, "Row", {200, h}));
    GameObject* hidden = MakeImage(list, "Hidden", {200, 1000});
    // An inactive child must add neither its 1000 units nor another gap of 8; the expected height
    // stays at 261.
    hidden->SetActive(false);
    Canvas::ForceUpdateCanvases();

    EXPECT_FLOAT_EQ(list->GetComponent<RectTransform>()->size().y, 20 + 100 + 8 + 50 + 8 + 70 + 5);
    // The fitted list grows evenly about its centre: 640 + 130.5 puts the top at 770.5, and the
    // first row's centre at 770.5 - 20 - 50 = 700.5.
    const float top = 640.0f + list->GetComponent<RectTransform>()->size().y * 0.5f;
    float y = top - 20;
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const Vector2 c = Center(rows[i]);
        EXPECT_NEAR(c.y, y - heights[i] * 0.5f, 1e-3) << "row " << i;
        EXPECT_NEAR(c.x, 360.0f - 150.0f + 10.0f + 100.0f, 1e-3) << "row " << i; // left-aligned inside the padding
        y -= heights[i] + 8;
    }
}

TEST_F(UITest, HorizontalGroupSharesFreeSpaceAndControlsSizes)
{
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* bar = MakeImage(canvas, "Bar", {400, 100});
    auto* group = bar->AddComponent<HorizontalLayoutGroup>();
    group->childControlWidth = true;
    group->childControlHeight = true;
    group->childForceExpandWidth = true;
    group->childForceExpandHeight = true;
    group->spacing = 10;
    // Both children start with no size, so the widths and the height checked below can only come
    // from the group.
    GameObject* a = MakeImage(bar, "A", {0, 0});
    GameObject* b = MakeImage(bar, "B", {0, 0});
    a->AddComponent<LayoutElement>()->preferredWidth = 100;
    b->AddComponent<LayoutElement>()->preferredWidth = 50;
    Canvas::ForceUpdateCanvases();
    // 400 − 10 spacing − 150 preferred = 240 free, shared evenly.
    EXPECT_FLOAT_EQ(a->GetComponent<RectTransform>()->size().x, 220.0f);
    EXPECT_FLOAT_EQ(b->GetComponent<RectTransform>()->size().x, 170.0f);
    EXPECT_FLOAT_EQ(b->GetComponent<RectTransform>()->size().y, 100.0f);
    // B ends flush with the bar's right edge at 560, since 220 + 10 + 170 uses up all 400; its
    // centre is half of 170 to the left, at 475.
    EXPECT_NEAR(Center(b).x, 360.0f + 200.0f - 85.0f, 1e-3);
}

TEST_F(UITest, GridFillsRowsOfAsManyCellsAsFit)
{
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* grid = MakeImage(canvas, "Grid", {350, 400});
    auto* group = grid->AddComponent<GridLayoutGroup>();
    group->cellSize = {100, 80};
    group->spacing = {10, 20};
    std::vector<GameObject*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(MakeImage(grid, "Cell", {1, 1}));
    Canvas::ForceUpdateCanvases();
    // Three columns fit in 350 (3 × 100 + 2 × 10); the fourth cell opens the second row.
    const float left = 360.0f - 175.0f, top = 640.0f + 200.0f;
    // Columns repeat every 100 + 10 units, so the third cell's centre is at 185 + 220 + 50 = 455.
    EXPECT_NEAR(Center(cells[2]).x, left + 2 * 110 + 50, 1e-3);
    EXPECT_NEAR(Center(cells[3]).x, left + 50, 1e-3);
    EXPECT_NEAR(Center(cells[3]).y, top - 100 - 40, 1e-3);
    // Axis 1 is the vertical one: five cells in rows of three need two rows and one gap, 180.
    EXPECT_FLOAT_EQ(group->PreferredSize(1), 2 * 80 + 20);
}

TEST_F(UITest, TextWrapsAtSpacesAndBestFitShrinksToFit)
{
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* go = GameObject::Create("Label", canvas);
    auto* text = go->AddComponent<Text>("one two three four five six", 40);
    go->GetComponent<RectTransform>()->SetSizeDelta({260, 400});
    // Guards the loop below: text left on a single line would not show that wrapping took place.
    ASSERT_GT(text->lines().size(), 1u);
    for (const std::string& line : text->lines()) EXPECT_LE(MeasureLine(text->activeFont(), line, 40), 260.0f) << line;

    text->wrap = false;
    // The upper limit of 60 lies above the original 40, so best fit is free to grow the text and
    // has to shrink it because of the width.
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 8;
    text->resizeTextMaxSize = 60;
    ASSERT_EQ(text->lines().size(), 1u);
    const int size = text->appliedFontSize();
    EXPECT_LT(size, 40);
    EXPECT_LE(MeasureLine(text->activeFont(), text->text(), size), 260.0f);
    // One size larger must overflow, which proves that the chosen size is the largest that fits
    // and not just a small one.
    EXPECT_GT(MeasureLine(text->activeFont(), text->text(), size + 1), 260.0f);
}
