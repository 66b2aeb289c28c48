/*
 * Checks how shapes turn into pixels on a `Canvas`. The parameterised test fills a shape in white
 * and compares each pixel's alpha with a count of sample points that `Shape::Distance` puts
 * inside, so it tests the drawing against the shape's own geometry. The other tests work from
 * numbers known by hand: edge pixels, blending, gradients and the total weight of a shadow.
 */
#include "tools/ui-art/Canvas.h"
#include "tools/ui-art/Path.h"
#include "tools/ui-art/Shapes.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>

namespace uiart
{
namespace
{

constexpr int SIZE = 64;

// With opaque white on a fresh canvas, a pixel's alpha is the share of it that the shape covers.
Canvas Filled(const Shape& shape)
{
    Canvas canvas(SIZE, SIZE);
    canvas.Fill(shape, Color::white());
    return canvas;
}

/// The share of pixel (x, y) inside the shape, counted on a fine grid of sample points.
float SampledCoverage(const Shape& shape, int x, int y)
{
    // Samples sit at the centres of a 16 by 16 grid, and a negative distance counts as inside. For
    // a vertical edge through the middle of a pixel, 8 of 16 columns are inside: 128 / 256 = 0.5.
    constexpr int N = 16;
    int inside = 0;
    for (int j = 0; j < N; ++j)
        for (int i = 0; i < N; ++i) inside += shape.Distance({x + (i + 0.5f) / N, y + (j + 0.5f) / N}) < 0.0f ? 1 : 0;
    return static_cast<float>(inside) / (N * N);
}

struct CoverageCase
{
    const char* name;
    std::function<Shape()> shape;
    float maxPixelError; ///< sharp tips allow more than smooth outlines
};

// GoogleTest finds this by argument type and prints the name in place of the raw bytes of the
// struct.
void PrintTo(const CoverageCase& c, std::ostream* os)
{
    *os << c.name;
}

class ShapeCoverage : public testing::TestWithParam<CoverageCase>
{
};

TEST_P(ShapeCoverage, MatchesSupersampledAreaAndEdges)
{
    const Shape shape = GetParam().shape();
    const Canvas canvas = Filled(shape);
    float drawn = 0.0f;
    float truth = 0.0f;
    float worst = 0.0f;
    for (int y = 0; y < SIZE; ++y)
    {
        for (int x = 0; x < SIZE; ++x)
        {
            const float a = canvas.GetImage().At(x, y).a;
            const float s = SampledCoverage(shape, x, y);
            drawn += a;
            truth += s;
            worst = std::max(worst, std::fabs(a - s));
        }
    }
    // The sum catches a steady bias too small for the pixel limit, and the worst pixel catches
    // local errors that cancel out in the sum. For the circle of radius 20.4 the area is about
    // 1307, so the sum may be off by about 13.
    EXPECT_NEAR(drawn, truth, truth * 0.01f) << GetParam().name;
    EXPECT_LT(worst, GetParam().maxPixelError) << GetParam().name;
}

// The function at the end names each test after its case, so the names must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rasteriser, ShapeCoverage,
    testing::Values(CoverageCase{"circle",
                                 [] {
                                     return shapes::Circle({31.3f, 32.6f}, 20.4f);
                                 },
                                 0.1f},
                    CoverageCase{"rounded_rect",
                                 [] {
                                     return shapes::RoundedRect({6.25f, 10.5f}, {50, 40}, 12);
                                 },
                                 0.1f},
                    CoverageCase{"capsule",
                                 [] {
                                     return shapes::Capsule({10, 12}, {52, 48}, 7.5f);
                                 },
                                 0.1f},
                    CoverageCase{"ring",
                                 [] {
                                     return shapes::Ring({32, 32}, 20, 8);
                                 },
                                 0.1f},
                    CoverageCase{"arc",
                                 [] {
                                     return shapes::Arc({32, 32}, 20, 8, 0.3f, 3.5f);
                                 },
                                 0.1f},
                    CoverageCase{"ellipse",
                                 [] {
                                     // The turn is about the ellipse's own centre, so no point
                                     // gets further than 26 from (32, 30) and the shape stays on
                                     // the canvas.
                                     return shapes::Ellipse({32, 30}, {26, 14}).Rotated(0.4f, {32, 30});
                                 },
                                 0.1f},
                    CoverageCase{"ground_under_a_curve",
                                 [] {
                                     // The curve swings between y = 20 and y = 40 and repeats
                                     // about every 56.5 pixels, so the outline has both a crest
                                     // and a trough.
                                     return shapes::Below([](float x) { return 30.0f + 10.0f * std::sin(x / 9.0f); }, 4,
                                                          60, 58);
                                 },
                                 0.1f},
                    CoverageCase{"star",
                                 [] {
                                     return shapes::Star({32, 33}, 28, 12, 5);
                                 },
                                 0.35f},
                    CoverageCase{"hole_cut_by_inner_contour",
                                 [] {
                                     // Both contours run the same way round. With the inner one
                                     // cut out, the area is 56 * 56 - 24 * 24 = 2560 pixels.
                                     return shapes::Polygon({{{4, 4}, {60, 4}, {60, 60}, {4, 60}},
                                                             {{20, 20}, {44, 20}, {44, 44}, {20, 44}}});
                                 },
                                 0.1f},
                    CoverageCase{"quadratic_path",
                                 [] {
                                     Path path;
                                     // The control point lies above the canvas but the curve does
                                     // not: halfway along, y = 0.25 * 56 + 0.5 * -20 + 0.25 * 56 =
                                     // 18.
                                     path.MoveTo({6, 56}).QuadTo({32, -20}, {58, 56}).Close();
                                     return path.Fill();
                                 },
                                 0.1f},
                    CoverageCase{"union_minus",
                                 [] {
                                     // The small circle lies where the two large ones overlap, so
                                     // it has to be taken from their union; cut from one alone,
                                     // the other would fill it again.
                                     return shapes::Circle({24, 32}, 16)
                                         .Union(shapes::Circle({40, 32}, 16))
                                         .Minus(shapes::Circle({32, 32}, 8));
                                 },
                                 0.1f}),
    [](const testing::TestParamInfo<CoverageCase>& info) { return std::string(info.param.name); });

TEST(Rasteriser, InsideOutsideAndEdgePixels)
{
    // The rectangle's left edge runs through the middle of column 10.
    const Canvas canvas = Filled(shapes::RoundedRect({10.5f, 8}, {40, 40}, 0));
    const Image& image = canvas.GetImage();
    EXPECT_FLOAT_EQ(image.At(30, 30).a, 1.0f);
    EXPECT_FLOAT_EQ(image.At(2, 30).a, 0.0f);
    EXPECT_FLOAT_EQ(image.At(30, 60).a, 0.0f);
    // Column 10 spans x = 10 to 11 and the edge is at 10.5, so half is covered. Columns 9 and 11
    // lie wholly on one side, so any blur wider than the pixel would show there.
    EXPECT_NEAR(image.At(10, 30).a, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(image.At(9, 30).a, 0.0f);
    EXPECT_FLOAT_EQ(image.At(11, 30).a, 1.0f);
}

TEST(Rasteriser, CircleEdgeIsAntialiased)
{
    const Vector2 centre{32, 32};
    const float radius = 20.0f;
    const Canvas canvas = Filled(shapes::Circle(centre, radius));
    int edgePixels = 0;
    for (int y = 0; y < SIZE; ++y)
    {
        for (int x = 0; x < SIZE; ++x)
        {
            const float d = (Vector2{x + 0.5f, y + 0.5f} - centre).magnitude() - radius;
            // An edge 0.3 from the pixel's centre leaves about 0.2 covered when it runs along the
            // grid and about 0.17 when it runs diagonally, hence the limits of 0.15 and 0.85.
            if (std::fabs(d) < 0.3f)
            {
                ++edgePixels;
                const float a = canvas.GetImage().At(x, y).a;
                EXPECT_GT(a, 0.15f) << x << "," << y;
                EXPECT_LT(a, 0.85f) << x << "," << y;
            }
        }
    }
    // The band is 0.6 wide around a circumference of about 126, so some 75 pixels should qualify;
    // the bound makes sure the loop tested something.
    EXPECT_GT(edgePixels, 40);
}

TEST(Rasteriser, BlendsSourceOverInStraightAlpha)
{
    Canvas canvas(4, 4);
    const Shape all = shapes::RoundedRect({0, 0}, {4, 4}, 0);
    canvas.Fill(all, Color(0, 0, 1, 1));
    // Red at 0.25 over solid blue leaves 0.25 red and 1 - 0.25 = 0.75 blue.
    canvas.Fill(all, Color(1, 0, 0, 0.25f));
    const Color c = canvas.GetImage().At(1, 1);
    EXPECT_NEAR(c.r, 0.25f, 1e-5f);
    EXPECT_NEAR(c.b, 0.75f, 1e-5f);
    EXPECT_NEAR(c.a, 1.0f, 1e-5f);

    Canvas glass(4, 4);
    glass.Fill(all, Color(1, 1, 1, 0.5f));
    glass.Fill(all, Color(1, 1, 1, 0.5f));
    // Two half-transparent layers give 0.5 + 0.5 * 0.5 = 0.75 alpha. Red stays at 1 because the
    // stored colour is not multiplied by alpha.
    EXPECT_NEAR(glass.GetImage().At(2, 2).a, 0.75f, 1e-5f);
    EXPECT_NEAR(glass.GetImage().At(2, 2).r, 1.0f, 1e-5f);
}

TEST(Rasteriser, GradientRunsFromTopToBottom)
{
    Canvas canvas(8, 64);
    canvas.Fill(shapes::RoundedRect({0, 0}, {8, 64}, 0), Paint::Vertical(0, Color(0, 0, 0, 1), 64, Color(1, 1, 1, 1)));
    // The gradient is taken at pixel centres: row 0 lies at y = 0.5. Taking it at the top edge
    // would be off by 0.5 / 64, far beyond the tolerance.
    EXPECT_NEAR(canvas.GetImage().At(4, 0).r, 0.5f / 64, 1e-4f);
    EXPECT_NEAR(canvas.GetImage().At(4, 31).r, 31.5f / 64, 1e-4f);
    EXPECT_NEAR(canvas.GetImage().At(4, 63).r, 63.5f / 64, 1e-4f);
}

TEST(Rasteriser, ShadowSpreadsButKeepsItsWeight)
{
    Canvas canvas(128, 128);
    const Shape square = shapes::RoundedRect({44, 44}, {20, 20}, 0);
    canvas.Shadow(square, Color(0, 0, 0, 1), {10, 10}, 12);
    const Image& image = canvas.GetImage();
    float total = 0.0f;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) total += image.At(x, y).a;
    // Blurring spreads the 20 * 20 = 400 pixels of alpha without changing their sum. The moved
    // square covers 54 to 74, leaving 54 pixels on every side so that the glow is not cut off.
    EXPECT_NEAR(total, 400.0f, 400.0f * 0.02f);
    // Softened: the centre of the moved square is no longer solid, and the glow reaches past its edge.
    EXPECT_LT(image.At(63, 63).a, 0.95f);
    EXPECT_GT(image.At(63, 63).a, 0.4f);
    // This pixel's centre is 4.5 past the moved square's edge at 74.
    EXPECT_GT(image.At(78, 63).a, 0.01f);
    EXPECT_FLOAT_EQ(image.At(20, 20).a, 0.0f);
}

} // namespace
} // namespace uiart
