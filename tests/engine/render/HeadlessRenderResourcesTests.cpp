/*
 * Checks how the headless backend turns picture bytes and files into textures that have a size,
 * and how long those textures last. The backend owns them, while callers hold a TextureRef that
 * expires on release. A failed load yields an expired reference or null, with the reason in an
 * optional error string. The input comes from picture_bytes, so no picture files need to be kept
 * beside the tests.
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
    std::string error;
    const TextureRef png = resources.LoadTextureFromBytes("cover.png", picture_bytes::SolidPng(200, 100), &error);
    const TextureRef jpeg = resources.LoadTextureFromBytes("photo.jpg", picture_bytes::JpegFrame(64, 48), &error);
    // Stops the test here, because lock() on an expired reference gives null and the size checks
    // would dereference it.
    ASSERT_FALSE(png.expired()) << error;
    ASSERT_FALSE(jpeg.expired()) << error;
    EXPECT_EQ(png.lock()->width(), 200);
    EXPECT_EQ(png.lock()->height(), 100);
    EXPECT_EQ(jpeg.lock()->width(), 64);
    EXPECT_EQ(resources.LiveTextures(), 2u);
    // The temporary from lock() lasts until the end of this statement, so the reference can expire
    // just after it.
    resources.ReleaseTexture(png.lock().get());
    EXPECT_TRUE(png.expired());
    EXPECT_FALSE(jpeg.expired());
    EXPECT_EQ(resources.LiveTextures(), 1u);
}

TEST(HeadlessRenderResources, BadBytesGiveNoTextureAndSayWhichAndWhy)
{
    HeadlessRenderResources resources;
    std::string error;
    EXPECT_TRUE(
        resources.LoadTextureFromBytes("http://x/a.png", picture_bytes::Bytes{'n', 'o', 'p', 'e'}, &error).expired());
    // The message begins with the name given to the load, which tells a caller with many pictures
    // which one failed.
    EXPECT_EQ(error, "http://x/a.png: not a PNG or JPEG picture");
    EXPECT_TRUE(
        resources.LoadTextureFromBytes("huge", picture_bytes::PngWithData(10000, 10000, {0}), &error).expired());
    EXPECT_NE(error.find("larger than 8192 x 8192"), std::string::npos) << error;
    // A refused picture must leave no entry behind in the backend's count.
    EXPECT_EQ(resources.LiveTextures(), 0u);
}

TEST(HeadlessRenderResources, APngIsItsOwnEncodingAndAJpegCannotBeReencoded)
{
    HeadlessRenderResources resources;
    const auto bytes = picture_bytes::SolidPng(2, 2);
    const TextureRef png = resources.LoadTextureFromBytes("a", bytes);
    const TextureRef jpeg = resources.LoadTextureFromBytes("b", picture_bytes::JpegFrame(2, 2));
    // Compared byte for byte: the bytes that were loaded come back, not merely an equivalent
    // picture.
    EXPECT_EQ(resources.EncodePng(png.lock().get()), bytes);
    std::string error;
    EXPECT_FALSE(resources.EncodePng(jpeg.lock().get(), &error));
    EXPECT_NE(error.find("JPEG"), std::string::npos);
    // Created from a size with no pixels, so there is no source file to hand back.
    const engine::Texture* made = resources.CreateTexture(1, 1, nullptr);
    EXPECT_FALSE(resources.EncodePng(made, &error));
    EXPECT_EQ(error, "the texture was not decoded from a picture");
}

TEST(HeadlessRenderResources, PictureFilesAreSizedOnceAndFontsAreLeftToTheFallback)
{
    TempFolder folder;
    const auto bytes = picture_bytes::SolidPng(7, 9);
    // Binary mode keeps newline bytes unchanged on Windows. The temporary stream closes at the end
    // of the statement, so the file is complete before it is loaded.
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
        // The inner scope destroys the backend, whose destructor must clear the global pointer or
        // Get() would return a dangling one.
        HeadlessRenderResources installed;
        RenderResources::Set(&installed);
        EXPECT_EQ(RenderResources::Get(), &installed);
    }
    EXPECT_EQ(RenderResources::Get(), nullptr);
}
