#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/NineSlice.h"
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>
#include <map>

using namespace engine;

namespace
{
class FakeTexture : public Texture
{
public:
    FakeTexture(int w, int h) : Texture(w, h) {}
};

/// Every glyph 10 px wide per 20 px of size, drawn from one texture; a space has no picture.
class FakeFont : public Font
{
public:
    FakeTexture atlas{256, 256};
    std::map<char32_t, Glyph> glyphs;
    const Glyph& GetGlyph(char32_t cp, int px) override
    {
        Glyph& g = glyphs[cp];
        g.advance = px * 0.5f;
        g.texture = cp == U' ' ? nullptr : &atlas;
        g.box = {0, 0, px * 0.4f, px * 0.7f};
        g.uv = {0, 0, 0.1f, 0.1f};
        return g;
    }
    float Ascent(int px) const override { return px * 0.8f; }
    float Descent(int px) const override { return px * 0.2f; }
    float LineHeight(int px) const override { return px * 1.2f; }
};
} // namespace

TEST(NineSlice, CornersKeepTheirSizeAndTheMiddleStretches)
{
    const NineSlice::Pieces p = NineSlice::Build({10, 20, 200, 100}, {64, 32}, {8, 4, 16, 12}, 2.0f);
    ASSERT_EQ(p.count, 9u);
    // Bottom-left corner: 16 x 8 on the screen, the texture's first 8 x 4 pixels.
    EXPECT_EQ(p.items[0].rect, Rect(10, 20, 16, 8));
    EXPECT_EQ(p.items[0].uv, Rect(0, 0, 8.0f / 64, 4.0f / 32));
    // Middle: what is left between the borders.
    EXPECT_EQ(p.items[4].rect, Rect(26, 28, 200 - 16 - 32, 100 - 8 - 24));
    // Top-right corner ends at the rectangle's corner and the texture's.
    EXPECT_FLOAT_EQ(p.items[8].rect.xMax(), 210.0f);
    EXPECT_FLOAT_EQ(p.items[8].rect.yMax(), 120.0f);
    EXPECT_FLOAT_EQ(p.items[8].uv.xMax(), 1.0f);
    EXPECT_FLOAT_EQ(p.items[8].uv.yMax(), 1.0f);
}

TEST(NineSlice, SmallRectanglesShrinkTheBordersAndZeroBordersDropPieces)
{
    // 30 wide with borders of 20 + 40: the borders shrink to 10 + 20 and the middle column vanishes.
    const NineSlice::Pieces small = NineSlice::Build({0, 0, 30, 100}, {64, 64}, {20, 10, 40, 10}, 1.0f);
    EXPECT_EQ(small.count, 6u);
    EXPECT_FLOAT_EQ(small.items[0].rect.width, 10.0f);
    EXPECT_FLOAT_EQ(small.items[1].rect.width, 20.0f);
    for (const auto& piece : small) EXPECT_GE(piece.rect.width, 0.0f);
    // No borders at all: one piece, the whole picture.
    const NineSlice::Pieces plain = NineSlice::Build({0, 0, 30, 30}, {64, 64}, {}, 1.0f);
    ASSERT_EQ(plain.count, 1u);
    EXPECT_EQ(plain.items[0].uv, Rect(0, 0, 1, 1));
}

TEST(DrawList, ClipRectanglesNestAndBatchesSplitOnTextureOrClip)
{
    DrawList list;
    FakeTexture tex(4, 4);
    list.AddRect({0, 0, 10, 10}, Color::red());
    list.AddRect({10, 0, 10, 10}, Color::red()); // same batch
    list.AddImage(tex, {0, 0, 5, 5});            // new texture
    list.PushClipRect({0, 0, 100, 100});
    list.PushClipRect({50, 50, 100, 100});
    list.AddImage(tex, {0, 0, 5, 5}); // same texture, but clipped
    list.PushClipRect({500, 500, 10, 10});
    list.AddRect({0, 0, 1, 1}, Color::red()); // fully clipped away
    list.PopClipRect();
    list.PopClipRect();
    list.PopClipRect();
    list.AddImage(tex, {0, 0, 5, 5}); // unclipped again
    ASSERT_EQ(list.batches().size(), 4u);
    EXPECT_EQ(list.batches()[0].vertexCount, 12u);
    EXPECT_TRUE(list.batches()[2].clipped);
    EXPECT_EQ(list.batches()[2].clip, Rect(50, 50, 50, 50));
    EXPECT_FALSE(list.batches()[3].clipped);
    EXPECT_EQ(list.clipDepth(), 0u);
}

TEST(TextLayout, AlignsEachLineAndMeasuresAllLines)
{
    FakeFont font;
    DrawList list;
    // "ab" is 20 px wide at size 20, "a b c" 50 px; centred on x = 100.
    const Vector2 size = list.AddText(font, "ab\na b c", 20, {100, 300}, Color::white(), TextAlign::Center);
    EXPECT_FLOAT_EQ(size.x, 50.0f);
    EXPECT_FLOAT_EQ(size.y, 16.0f + 4.0f + 24.0f);
    // Five pictures (the spaces have none), two triangles each.
    ASSERT_EQ(list.triangleCount(), 10u);
    EXPECT_FLOAT_EQ(list.vertices()[0].position.x, 90.0f);  // first line starts at 100 - 10
    EXPECT_FLOAT_EQ(list.vertices()[12].position.x, 75.0f); // second line at 100 - 25
    EXPECT_FLOAT_EQ(list.vertices()[12].position.y, 300.0f - 24.0f);
    EXPECT_EQ(TextLayout::Measure(font, "ab\na b c", 20), size);
}

TEST(TextLayout, DecodesUtf8AndReplacesBrokenSequences)
{
    struct Case
    {
        std::string text;
        std::vector<char32_t> expected;
    };
    const Case cases[] = {{"A\xC3\xA9", {U'A', 0xE9}},
                          {"\xE2\x82\xAC", {0x20AC}},
                          {"\xF0\x9F\x8E\xB5", {0x1F3B5}},
                          {"\xC3", {0xFFFD}},         // cut short
                          {"\xC0\xAF", {0xFFFD}},     // overlong
                          {"\xED\xA0\x80", {0xFFFD}}, // surrogate
                          {"\xFF"
                           "a",
                           {0xFFFD, U'a'}}};
    for (const Case& c : cases)
    {
        std::vector<char32_t> got;
        for (std::size_t pos = 0; pos < c.text.size();) got.push_back(TextLayout::NextCodePoint(c.text, pos));
        EXPECT_EQ(got, c.expected) << c.text;
    }
}
