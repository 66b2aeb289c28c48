/*
 * Exercises the headless texture store with pictures built in memory: loading from bytes and from
 * disk, releasing, encoding, and registration in RenderResources. Loading from bytes yields either
 * a weak texture reference or an error text, so the tests assert the result before they call
 * lock() on it. The textures belong to the resources object, and LiveTextures() tells how many it
 * still holds.
 */
#include "engine/backends/headless/HeadlessRenderResources.h"
#include "tests/engine/render/PictureBytes.h"
#include "tests/engine/storage/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>

using engine::HeadlessRenderResources;
using engine::RenderResources;
using engine::TextureRef;

TEST(HeadlessRenderResources, DecodedPicturesHaveTheirSizeUntilReleased)
{
    HeadlessRenderResources resources;
    const auto png = resources.LoadTextureFromBytes("cover.png", picture_bytes::SolidPng(200, 100));
    const auto jpeg = resources.LoadTextureFromBytes("photo.jpg", picture_bytes::JpegFrame(64, 48));
    ASSERT_TRUE(png) << png.ErrorText();
    ASSERT_TRUE(jpeg) << jpeg.ErrorText();
    EXPECT_EQ(png->lock()->width(), 200);
    EXPECT_EQ(png->lock()->height(), 100);
    EXPECT_EQ(jpeg->lock()->width(), 64);
    EXPECT_EQ(resources.LiveTextures(), 2u);
    // The shared pointer from lock() lasts until the end of this statement, so the texture
    // outlives the call and the weak reference can be seen expired only from the next line on.
    resources.ReleaseTexture(png->lock().get());
    EXPECT_TRUE(png->expired());
    EXPECT_FALSE(jpeg->expired());
    EXPECT_EQ(resources.LiveTextures(), 1u);
}

TEST(HeadlessRenderResources, BadBytesGiveNoTextureAndSayWhichAndWhy)
{
    HeadlessRenderResources resources;
    const auto text = resources.LoadTextureFromBytes("http://x/a.png", picture_bytes::Bytes{'n', 'o', 'p', 'e'});
    ASSERT_FALSE(text);
    EXPECT_EQ(text.ErrorText(), "http://x/a.png: not a PNG or JPEG picture");
    // One byte of pixel data could not fill this picture either, yet the error has to name the
    // size: 10000 is over the limit of 8192.
    const auto huge = resources.LoadTextureFromBytes("huge", picture_bytes::PngWithData(10000, 10000, {0}));
    ASSERT_FALSE(huge);
    EXPECT_NE(huge.ErrorText().find("larger than 8192 x 8192"), std::string::npos) << huge.ErrorText();
    EXPECT_EQ(resources.LiveTextures(), 0u);
}

TEST(HeadlessRenderResources, APngIsItsOwnEncodingAndAJpegCannotBeReencoded)
{
    HeadlessRenderResources resources;
    const auto bytes = picture_bytes::SolidPng(2, 2);
    const auto png = resources.LoadTextureFromBytes("a", bytes);
    const auto jpeg = resources.LoadTextureFromBytes("b", picture_bytes::JpegFrame(2, 2));
    ASSERT_TRUE(png && jpeg);
    // Equal byte for byte, so the loaded file itself must come back; a fresh encoding with other
    // compression would not match.
    EXPECT_EQ(resources.EncodePng(png->lock().get()), bytes);
    const auto fromJpeg = resources.EncodePng(jpeg->lock().get());
    ASSERT_FALSE(fromJpeg);
    EXPECT_NE(fromJpeg.ErrorText().find("JPEG"), std::string::npos);
    // A texture made from pixels has no source file to hand back, so it fails with a different
    // reason than the JPEG does.
    const auto fromPixels = resources.EncodePng(resources.CreateTexture(1, 1, nullptr));
    ASSERT_FALSE(fromPixels);
    EXPECT_EQ(fromPixels.ErrorText(), "the texture was not decoded from a picture");
}

TEST(HeadlessRenderResources, PictureFilesAreSizedOnceAndFontsAreLeftToTheFallback)
{
    TempFolder folder;
    const auto bytes = picture_bytes::SolidPng(7, 9);
    // Binary mode keeps the line-end bytes of the PNG signature intact, and the temporary stream
    // closes at the end of the statement, so the file is complete before it is loaded.
    std::ofstream(folder / "p.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    HeadlessRenderResources resources;
    const engine::Texture* texture = resources.LoadTexture(folder / "p.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 7);
    // The same pointer shows that the second load reuses the first texture.
    EXPECT_EQ(resources.LoadTexture(folder / "p.png"), texture);
    EXPECT_EQ(resources.LoadTexture(folder / "missing.png"), nullptr);
    EXPECT_EQ(resources.DefaultFont(), nullptr);
    // Installed by the program, and gone from RenderResources with itself.
    {
        HeadlessRenderResources installed;
        RenderResources::Set(&installed);
        EXPECT_EQ(RenderResources::Get(), &installed);
    }
    // Nothing calls Set again, so the destructor alone must clear the pointer. The outer object is
    // still alive but was never installed, so it does not take over.
    EXPECT_EQ(RenderResources::Get(), nullptr);
}
