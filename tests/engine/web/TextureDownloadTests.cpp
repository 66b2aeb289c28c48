/*
 * Checks that a finished web request becomes a texture, and that each way it can go wrong gives an
 * error text and leaves no texture behind. The fixture serves a good and a damaged picture from a
 * local server and installs headless render resources, which count the live textures. Fetch joins
 * the steps: start the request, drive frames until it is done, then convert it.
 */
#include "engine/backends/headless/HeadlessRenderResources.h"
#include "engine/web/TextureDownload.h"
#include "engine/web/WebRequest.h"
#include "tests/engine/render/PictureBytes.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/engine/web/DriveFrames.h"
#include "tests/engine/web/LocalHttpServer.h"
#include "tests/support/ProcessStateGuard.h"

#include <fstream>
#include <gtest/gtest.h>

using engine::TextureDownload;
using engine::TextureRef;
using engine::WebRequest;
using webtest::FinishRequest;

namespace
{
// Building the string from both iterators keeps the zero bytes a picture contains, which a C
// string conversion would cut off at.
std::string AsText(const picture_bytes::Bytes& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

/// A server with a picture, a corrupt one and nothing else, and render resources installed for the test.
class TextureDownloadTest : public ::testing::Test
{
protected:
    TextureDownloadTest()
    {
        server.Routes().Get("/cover.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(AsText(picture_bytes::SolidPng(200, 100)), "image/png");
        });
        server.Routes().Get("/broken.png", [](const httplib::Request&, httplib::Response& res) {
            auto png = picture_bytes::SolidPng(20, 10);
            // Flips all bits of one byte in the middle. The signature at the front stays intact,
            // so the data is still recognised as PNG and fails as damaged rather than as an
            // unknown format.
            png[png.size() / 2] ^= 0xFF;
            res.set_content(AsText(png), "image/png");
        });
        server.Start();
        engine::RenderResources::Set(&resources);
    }

    engine::Result<TextureRef> Fetch(const std::string& url)
    {
        auto request = WebRequest::Get(url);
        // EXPECT and not ASSERT, because gtest's fatal checks return without a value and cannot be
        // used in a function that returns one. A request that timed out still goes on to
        // GetTexture.
        EXPECT_TRUE(FinishRequest(request)) << url;
        return TextureDownload::GetTexture(*request);
    }

    ProcessStateGuard state;
    LocalHttpServer server;
    engine::HeadlessRenderResources resources;
};
} // namespace

TEST_F(TextureDownloadTest, APictureFromTheNetworkOrAFileBecomesATexture)
{
    const auto fromServer = Fetch(server.Url("/cover.png"));
    ASSERT_TRUE(fromServer) << fromServer.ErrorText();
    // The reference is weak: holding the result does not keep the texture alive, so it is checked
    // before lock() is dereferenced.
    ASSERT_FALSE(fromServer->expired());
    EXPECT_EQ(fromServer->lock()->width(), 200);
    EXPECT_EQ(fromServer->lock()->height(), 100);
    TempFolder folder;
    const auto jpeg = picture_bytes::JpegFrame(30, 20);
    std::ofstream(folder / "a photo.jpg", std::ios::binary)
        .write(reinterpret_cast<const char*>(jpeg.data()), static_cast<std::streamsize>(jpeg.size()));
    const auto fromFile = Fetch(WebRequest::FileUrl(folder / "a photo.jpg"));
    ASSERT_TRUE(fromFile) << fromFile.ErrorText();
    ASSERT_FALSE(fromFile->expired());
    EXPECT_EQ(fromFile->lock()->width(), 30);
    // The picture from the server and the one from the file are both still alive, though nothing
    // here owns them.
    EXPECT_EQ(resources.LiveTextures(), 2u);
}

TEST_F(TextureDownloadTest, NoTextureFromACorruptMissingUnfinishedRequestOrWithoutResources)
{
    const auto broken = Fetch(server.Url("/broken.png"));
    const auto missing = Fetch(server.Url("/missing.png"));
    // No transfer stands behind this request and the test never answers it, so it stays unfinished
    // however long the test takes.
    auto running = WebRequest::CreateAnsweredByCode("http://example.invalid/later.png");
    const auto unfinished = TextureDownload::GetTexture(*running);
    // Must come after the three cases above, so that each of them fails for its own reason and not
    // for want of resources. The picture fetched next is the good one, which leaves the resources
    // as the only cause.
    engine::RenderResources::Set(nullptr);
    const auto withoutResources = Fetch(server.Url("/cover.png"));
    // The table points at the results instead of copying them; they are locals of this test and
    // outlive it.
    const std::vector<std::pair<const engine::Result<TextureRef>*, std::string>> cases = {
        {&broken, "/broken.png: a damaged PNG picture"},
        {&missing, "HTTP 404"},
        {&unfinished, "has not finished"},
        {&withoutResources, "no render resources"},
    };
    for (const auto& [texture, why] : cases)
    {
        EXPECT_FALSE(*texture) << why;
        EXPECT_NE(texture->ErrorText().find(why), std::string::npos) << texture->ErrorText();
    }
    EXPECT_EQ(resources.LiveTextures(), 0u);
}
