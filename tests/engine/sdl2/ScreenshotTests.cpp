#include "engine/render/MeshBuilder.h"
#include "engine/render/WorldRenderQueue.h"
#include "tests/engine/sdl2/OffscreenVideo.h"

using namespace engine;
using engine::sdl2::SdlFont;
using spindle_test::OffscreenVideo;

namespace
{
constexpr Color SKY_TOP = Color::FromHex(0x2060C0);
constexpr Color SKY_HORIZON = Color::FromHex(0xC0E0FF);
} // namespace

using ScreenshotTest = OffscreenVideo;

TEST_F(ScreenshotTest, KnownSceneShowsSkyOnTopAndTheRedBoxInTheMiddle)
{
    ASSERT_EQ(video.pixelWidth(), 540);
    ASSERT_EQ(video.pixelHeight(), 960);
    CameraProjection camera;
    camera.SetPixelSize(video.pixelWidth(), video.pixelHeight());
    camera.position = {0, 0, -6};
    Lighting unlit;
    unlit.ambient = Color::white();
    unlit.intensity = 0.0f;
    WorldRenderQueue queue;
    queue.Begin(camera, unlit);
    queue.AddSky(SKY_TOP, SKY_HORIZON);
    queue.AddMesh(MeshBuilder::Box({2, 2, 2}, Color::red()), {});
    DrawList list;
    queue.Flush(list);
    video.Draw(list);
    const auto image = Shoot();
    ASSERT_EQ(image.width(), 540);
    ASSERT_EQ(image.height(), 960);
    // Top rows: the sky's top colour; just above the middle: nearly the horizon colour.
    EXPECT_TRUE(Near(image.At(20, 2), 0x20, 0x60, 0xC0)) << image.At(20, 2).r;
    EXPECT_TRUE(Near(image.At(20, 470), 0xC0, 0xE0, 0xFF));
    // The box fills the middle.
    for (auto [x, y] : {std::pair{270, 480}, {240, 450}, {300, 510}})
        EXPECT_TRUE(Near(image.At(x, y), 255, 0, 0)) << x << "," << y;
    video.Present();
}

TEST_F(ScreenshotTest, PicturesKeepTheirOrientation)
{
    // A 16 x 16 picture in quadrants, rows top to bottom: red, green / blue, white.
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
        {
            const bool right = x >= 8, bottom = y >= 8;
            const std::uint8_t r = (!right && !bottom) || (right && bottom) ? 255 : 0;
            const std::uint8_t g = (right && !bottom) || (right && bottom) ? 255 : 0;
            const std::uint8_t b = bottom ? 255 : 0;
            pixels.insert(pixels.end(), {r, g, b, 255});
        }
    const Texture* tex = video.textures().CreateFromPixels(16, 16, pixels.data());
    ASSERT_NE(tex, nullptr);
    DrawList list;
    list.AddImage(*tex, {0, 0, 540, 960});
    video.Draw(list);
    const auto image = Shoot();
    EXPECT_TRUE(Near(image.At(60, 60), 255, 0, 0));
    EXPECT_TRUE(Near(image.At(480, 60), 0, 255, 0));
    EXPECT_TRUE(Near(image.At(60, 900), 0, 0, 255));
    EXPECT_TRUE(Near(image.At(480, 900), 255, 255, 255));
    // Made textures can be given back; loaded ones and strangers are left alone.
    const std::size_t before = video.textures().size();
    video.textures().Release(tex);
    video.textures().Release(nullptr);
    EXPECT_EQ(video.textures().size(), before - 1);
    EXPECT_EQ(video.textures().Load((folder / "missing.png").string()), nullptr);
}

TEST_F(ScreenshotTest, ClipRectanglesAndAlphaBlend)
{
    DrawList list;
    list.clearColor = Color::black();
    list.PushClipRect({0, 0, 270, 960});
    list.AddRect({0, 0, 540, 960}, Color::red());
    list.PopClipRect();
    // Half-transparent white over the bottom half (y up: the lower 480 pixels).
    list.AddRect({0, 0, 540, 480}, Color::white().WithAlpha(0.5f));
    video.Draw(list);
    const auto image = Shoot();
    EXPECT_TRUE(Near(image.At(100, 100), 255, 0, 0));
    EXPECT_TRUE(Near(image.At(400, 100), 0, 0, 0));
    EXPECT_TRUE(Near(image.At(100, 800), 255, 128, 128));
    EXPECT_TRUE(Near(image.At(400, 800), 128, 128, 128));
}

TEST_F(ScreenshotTest, TextIsDrawnWhereItIsLaidOut)
{
    ASSERT_NE(video.defaultFont(), nullptr) << "fonts-dejavu-core is needed";
    DrawList list;
    list.clearColor = Color::black();
    // Baseline at y 480 (the middle), centred on x 270.
    const Vector2 size =
        list.AddText(*video.defaultFont(), "SCORE 123", 48, {270, 480}, Color::yellow(), TextAlign::Center);
    EXPECT_GT(size.x, 150.0f);
    video.Draw(list);
    const auto image = Shoot();
    int inside = 0, outside = 0;
    for (int y = 0; y < 960; y += 2)
        for (int x = 0; x < 540; x += 2)
        {
            if (image.At(x, y).r <= 128) continue;
            // Image rows count down from the top: the baseline is row 480, capitals reach up about 36.
            const bool inBox = std::abs(x - 270) < size.x * 0.5f + 4 && y > 480 - 48 && y < 480 + 16;
            ++(inBox ? inside : outside);
        }
    EXPECT_GT(inside, 200);
    EXPECT_EQ(outside, 0);
}

TEST_F(ScreenshotTest, OtherFontsOpenOnceAndMissingOnesGiveNothing)
{
    SdlFont* bold = video.LoadFont("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    ASSERT_NE(bold, nullptr);
    EXPECT_EQ(video.LoadFont("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"), bold);
    EXPECT_GT(bold->GetGlyph(U'W', 32).advance, 0.0f);
    EXPECT_EQ(video.LoadFont((folder / "missing.ttf").string()), nullptr);
}

TEST_F(ScreenshotTest, BigDigitsAreWholeAndEveryGlyphIsRenderedOnce)
{
    SdlFont* font = video.defaultFont();
    ASSERT_NE(font, nullptr);
    DrawList list;
    list.clearColor = Color::black();
    // A score as big as the screen is wide, and many small texts: both must fit their atlases.
    list.AddText(*font, "88", 300, {270, 300}, Color::white(), TextAlign::Center);
    for (int i = 0; i < 20; ++i)
        list.AddText(*font, "0123456789 ABCDEFGHIJKLMNOPQRSTUVWXYZ", 10 + i, {0, 900.0f - i * 20.0f}, Color::white());
    EXPECT_EQ(&font->GetGlyph(U'8', 300), &font->GetGlyph(U'8', 300));
    video.Draw(list);
    const auto image = Shoot();
    // The digits' ink reaches from about the baseline to about 0.73 of the size above it.
    int top = 960, bottom = 0;
    for (int y = 0; y < 960; ++y)
        if (image.At(270 - 80, y).r > 128 || image.At(270 + 80, y).r > 128)
        {
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    EXPECT_GT(bottom - top, 180);
    EXPECT_NEAR(bottom, 960 - 300, 8);
}

TEST_F(ScreenshotTest, AWideWindowDrawsTheAreaCentredAndOnlySideLayersInTheBars)
{
    const auto opened =
        video.Open({.title = "test", .width = 900, .height = 700, .vsync = false, .maxAspect = 540.0f / 960.0f});
    ASSERT_TRUE(opened) << opened.ErrorText();
    ASSERT_EQ(video.pixelWidth(), 394);
    DrawList list;
    list.SetAreaSize(394, 700);
    list.clearColor = Color::green();
    // The bars: red up to the middle, blending to blue at the top.
    list.AddSideLayer({.bottom = Color::red(), .top = Color::blue(), .gradientFrom = 0.5f});
    // A panel parked left of the area, as one sliding in would be, and a masked one straddling its edge.
    list.AddRect({-200, 0, 150, 700}, Color::white());
    list.PushClipRect({-50, 0, 100, 100});
    list.AddRect({-50, 0, 100, 100}, Color::white());
    list.PopClipRect();
    video.Draw(list);
    const auto image = Shoot();
    ASSERT_EQ(image.width(), 900);
    EXPECT_TRUE(Near(image.At(100, 600), 255, 0, 0)) << "the bar's lower half";
    EXPECT_TRUE(Near(image.At(100, 2), 0, 0, 255)) << "the bar's top";
    EXPECT_TRUE(Near(image.At(800, 600), 255, 0, 0)) << "the right-hand bar";
    EXPECT_TRUE(Near(image.At(230, 650), 255, 0, 0)) << "nothing of the area spills into the bars";
    EXPECT_TRUE(Near(image.At(263, 650), 255, 255, 255)) << "the masked panel's part inside the area";
    EXPECT_TRUE(Near(image.At(450, 300), 0, 255, 0)) << "the area's own clear colour";
    video.Present();
}
