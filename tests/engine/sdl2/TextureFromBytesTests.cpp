/*
 * Takes encoded pictures from memory to textures and back. PNG and JPEG bytes go through
 * LoadFromBytes, and the texture is then drawn and read from a screenshot, or encoded as PNG and
 * decoded again. Broken bytes must give an error and leave no texture behind. Tests hold textures
 * by weak reference, so a release shows both in the reference expiring and in the store's size.
 */
#include "engine/backends/sdl2/video/SdlImageCodec.h"
#include "engine/render/DrawList.h"
#include "tests/engine/render/PictureBytes.h"
#include "tests/engine/sdl2/OffscreenVideo.h"

using namespace engine;
using picture_bytes::Bytes;

namespace
{
class TextureFromBytesTest : public spindle_test::OffscreenVideo
{
protected:
    /// A JPEG written by SDL_image from a surface of one colour.
    static Bytes SolidJpeg(int width, int height)
    {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 255, 255));
        // The memory stream cannot grow, so a JPEG of more than 1048576 bytes would make the save
        // fail.
        std::vector<std::uint8_t> buffer(1 << 20);
        SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
        const bool saved = IMG_SaveJPG_RW(surface, rw, 0, 90) == 0;
        // The stream's position after saving is the JPEG's length, and it has to be read before
        // the stream is closed. A failed save gives an empty buffer, which callers can test for.
        buffer.resize(saved ? static_cast<std::size_t>(SDL_RWtell(rw)) : 0);
        SDL_RWclose(rw);
        SDL_FreeSurface(surface);
        return buffer;
    }
};
} // namespace

TEST_F(TextureFromBytesTest, APngFromBytesDrawsItsPixels)
{
    // Left half red, right half green.
    const Bytes png = picture_bytes::Png(4, 2, [](int x, int) {
        return x < 2 ? picture_bytes::Rgba{255, 0, 0, 255} : picture_bytes::Rgba{0, 255, 0, 255};
    });
    const Result<TextureRef> loaded = video.textures().LoadFromBytes("halves.png", png);
    ASSERT_TRUE(loaded) << loaded.ErrorText();
    const TextureRef texture = *loaded;
    EXPECT_EQ(texture.lock()->width(), 4);
    EXPECT_EQ(texture.lock()->height(), 2);
    DrawList list;
    list.AddImage(*texture.lock(), {0, 0, 540, 960});
    video.Draw(list);
    const auto image = Shoot();
    // Each of the four columns is stretched to 540 / 4 = 135 pixels, so the colours meet at x 270.
    // Both samples lie well away from there, where filtering could mix them.
    EXPECT_TRUE(Near(image.At(60, 480), 255, 0, 0));
    EXPECT_TRUE(Near(image.At(480, 480), 0, 255, 0));
    const std::size_t before = video.textures().size();
    // The locked pointer lasts only to the end of this statement, so it does not keep the texture
    // alive for the check below.
    video.textures().Release(texture.lock().get());
    EXPECT_TRUE(texture.expired());
    EXPECT_EQ(video.textures().size(), before - 1);
}

TEST_F(TextureFromBytesTest, AJpegDecodesAndIsWrittenBackAsPng)
{
    const Bytes jpeg = SolidJpeg(40, 30);
    ASSERT_FALSE(jpeg.empty()) << IMG_GetError();
    const Result<TextureRef> texture = video.textures().LoadFromBytes("photo.jpg", jpeg);
    ASSERT_TRUE(texture) << texture.ErrorText();
    EXPECT_EQ(texture->lock()->width(), 40);
    const auto png = video.textures().EncodePng(texture->lock().get());
    ASSERT_TRUE(png) << png.ErrorText();
    const auto info = ImageHeader::Read(*png);
    ASSERT_TRUE(info) << info.ErrorText();
    EXPECT_EQ(info->format, ImageFormat::Png);
    EXPECT_EQ(info->width, 40);
    EXPECT_EQ(info->height, 30);
    // The PNG holds the picture: decoded again it is still blue.
    const auto surface = sdl2::SdlImageCodec::Decode(*png, *info);
    ASSERT_TRUE(surface) << surface.ErrorText();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface->get(), SDL_PIXELFORMAT_RGBA32, 0);
    // The pixel at (20, 15), the middle of the 40 x 30 picture. The limits below leave room for
    // what JPEG compression changes.
    const auto* pixel = static_cast<const std::uint8_t*>(rgba->pixels) + 15 * rgba->pitch + 20 * 4;
    EXPECT_LT(pixel[0], 30);
    EXPECT_GT(pixel[2], 220);
    SDL_FreeSurface(rgba);
}

TEST_F(TextureFromBytesTest, CorruptTruncatedOrOversizedBytesAreRefusedWithAReason)
{
    const Bytes png = picture_bytes::SolidPng(8, 8);
    const Bytes jpeg = SolidJpeg(16, 16);
    // The cases break at different depths, from bytes that are no picture at all to a valid header
    // with pixel data that is damaged, too short or far too small for the claimed size.
    const struct
    {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"undecodable pixel data", picture_bytes::PngWithData(8, 8, {0x78, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x00})},
        {"too little pixel data", picture_bytes::PngWithData(64, 64, picture_bytes::StoredZlib(Bytes(10, 0)))},
        {"half a PNG", Bytes(png.begin(), png.begin() + static_cast<long>(png.size() / 2))},
        {"a JPEG header only", picture_bytes::JpegFrame(16, 16)},
        {"a picture claiming 100000 pixels a side", picture_bytes::PngWithData(100000, 100000, {0})},
        {"text", Bytes{'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'}},
    };
    const std::size_t before = video.textures().size();
    for (const auto& c : cases)
    {
        const Result<TextureRef> texture = video.textures().LoadFromBytes("bad", c.bytes);
        EXPECT_FALSE(texture) << c.what;
        const std::string& error = texture.ErrorText();
        // The prefix "bad: " is the name passed in and takes five characters, so a longer text
        // means that a reason follows it.
        EXPECT_TRUE(error.starts_with("bad: ") && error.size() > 5) << c.what << ": " << error;
    }
    // A refused picture must not stay behind as an entry in the store.
    EXPECT_EQ(video.textures().size(), before);
    EXPECT_FALSE(video.textures().EncodePng(nullptr));
}
