#include "engine/render/DrawList.h"
#include "engine/render/Pillarbox.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{
constexpr float UPRIGHT = 540.0f / 960.0f;
} // namespace

TEST(Pillarbox, AWiderWindowShowsTheUprightAreaCentredAndAnyOtherIsTheWholeWindow)
{
    struct Case
    {
        int width, height;
        float maxAspect;
        int x, areaWidth;
    };
    const Case cases[] = {
        {540, 960, UPRIGHT, 0, 540},     // the default window: nothing changes
        {900, 700, UPRIGHT, 253, 394},   // 700 * 9 / 16 = 393.75
        {1920, 1080, UPRIGHT, 656, 608}, // full HD, 607.5 rounds up; the odd pixel goes right
        {1080, 1920, UPRIGHT, 0, 1080},  // exactly upright at twice the size
        {540, 1200, UPRIGHT, 0, 540},    // taller than upright: the layout stretches as on a long phone
        {900, 700, 0.0f, 0, 900},        // no shape asked for
        {0, 0, UPRIGHT, 0, 0},           // a window not drawn yet
    };
    for (const Case& c : cases)
    {
        const Pillarbox box = Pillarbox::Fit(c.width, c.height, c.maxAspect);
        EXPECT_EQ(box.x, c.x) << c.width << "x" << c.height;
        EXPECT_EQ(box.width, c.areaWidth) << c.width << "x" << c.height;
        EXPECT_EQ(box.height, c.height);
        EXPECT_EQ(box.hasBars(), c.areaWidth < c.width);
        EXPECT_LE(box.x + box.width, c.width);
    }
}

TEST(Pillarbox, WindowPixelsMapIntoTheAreaWithYUp)
{
    const Pillarbox box = Pillarbox::Fit(900, 700, UPRIGHT);
    EXPECT_EQ(box.FromWindowPixel(253.0f, 700.0f), Vector2(0.0f, 0.0f)); // the area's bottom-left corner
    EXPECT_EQ(box.FromWindowPixel(450.0f, 100.0f), Vector2(197.0f, 600.0f));
    EXPECT_LT(box.FromWindowPixel(100.0f, 350.0f).x, 0.0f); // in the left bar: outside the area
    EXPECT_GT(box.FromWindowPixel(800.0f, 350.0f).x, 394.0f);
}

TEST(DrawListSides, OnlyWhatCoversTheWholeAreaReachesTheBars)
{
    DrawList list;
    list.SetAreaSize(400, 700);
    const Color dim{0, 0, 0, 0.5f};
    list.ExtendToSides(nullptr, {-10, 0, 420, 700}, {0, 0, 1, 1}, dim);        // a dimming panel
    list.ExtendToSides(nullptr, {0, 0, 400, 600}, {0, 0, 1, 1}, dim);          // short of the top
    list.ExtendToSides(nullptr, {0, 0, 400, 700}, {0, 0, 1, 1}, {0, 0, 0, 0}); // invisible
    list.PushClipRect({0, 100, 400, 500});
    list.ExtendToSides(nullptr, {0, 0, 400, 700}, {0, 0, 1, 1}, dim); // masked short of the area
    list.PopClipRect();
    ASSERT_EQ(list.sideLayers().size(), 1u);
    EXPECT_EQ(list.sideLayers()[0].top, dim);
    EXPECT_EQ(list.sideLayers()[0].bottom, dim);
    list.Clear();
    EXPECT_TRUE(list.sideLayers().empty());
}

TEST(DrawListSides, APictureLargerThanTheAreaLendsTheColumnsAndRowsAtTheAreasEdges)
{
    DrawList list;
    list.SetAreaSize(400, 700);
    // A backdrop twice the area's size around its centre, drawn from the middle half of its texture.
    list.ExtendToSides(nullptr, {-200, -350, 800, 1400}, {0.25f, 0.25f, 0.5f, 0.5f}, Color::white());
    ASSERT_EQ(list.sideLayers().size(), 1u);
    const SideLayer& layer = list.sideLayers()[0];
    EXPECT_FLOAT_EQ(layer.uLeft, 0.375f);
    EXPECT_FLOAT_EQ(layer.uRight, 0.625f);
    EXPECT_FLOAT_EQ(layer.vBottom, 0.375f);
    EXPECT_FLOAT_EQ(layer.vTop, 0.625f);
}
