/*
 * Checks the step from a finished web request to a live texture, over a real local HTTP server and
 * headless render resources. The fixture registers the picture routes and installs the resources;
 * Fetch runs a request to its end and hands it to TextureDownload. The result is a weak reference,
 * so an expired one means that no texture came out, and the error text then says why.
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
            // Flips one byte in the middle: the PNG signature at the start stays valid, so the
            // damage shows up only further into the data.
            png[png.size() / 2] ^= 0xFF;
            res.set_content(AsText(png), "image/png");
        });
        server.Start();
        engine::RenderResources::Set(&resources);
    }

    TextureRef Fetch(const std::string& url, std::string* error)
    {
        auto request = WebRequest::Get(url);
        // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
        // function that returns one.
        EXPECT_TRUE(FinishRequest(request)) << url;
        return TextureDownload::GetTexture(*request, error);
    }

    // Members are destroyed in reverse order, so the guard outlives the server and the resources
    // that the constructor installs globally.
    ProcessStateGuard state;
    LocalHttpServer server;
    engine::HeadlessRenderResources resources;
};
} // namespace

TEST_F(TextureDownloadTest, APictureFromTheNetworkOrAFileBecomesATexture)
{
    std::string error;
    const TextureRef fromServer = Fetch(server.Url("/cover.png"), &error);
    ASSERT_FALSE(fromServer.expired()) << error;
    EXPECT_EQ(fromServer.lock()->width(), 200);
    EXPECT_EQ(fromServer.lock()->height(), 100);
    TempFolder folder;
    const auto jpeg = picture_bytes::JpegFrame(30, 20);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // request reads it.
    std::ofstream(folder / "a photo.jpg", std::ios::binary)
        .write(reinterpret_cast<const char*>(jpeg.data()), static_cast<std::streamsize>(jpeg.size()));
    const TextureRef fromFile = Fetch(WebRequest::FileUrl(folder / "a photo.jpg"), &error);
    ASSERT_FALSE(fromFile.expired()) << error;
    EXPECT_EQ(fromFile.lock()->width(), 30);
    EXPECT_EQ(resources.LiveTextures(), 2u);
}

TEST_F(TextureDownloadTest, NoTextureFromACorruptMissingUnfinishedRequestOrWithoutResources)
{
    std::string error;
    EXPECT_TRUE(Fetch(server.Url("/broken.png"), &error).expired());
    EXPECT_NE(error.find("/broken.png: a damaged PNG picture"), std::string::npos) << error;
    EXPECT_TRUE(Fetch(server.Url("/missing.png"), &error).expired());
    EXPECT_NE(error.find("HTTP 404"), std::string::npos) << error;
    // Nothing answers this request, so it goes to GetTexture directly: Fetch would wait for an end
    // that does not come.
    auto running = WebRequest::CreateAnsweredByCode("http://example.invalid/later.png");
    EXPECT_TRUE(TextureDownload::GetTexture(*running, &error).expired());
    EXPECT_NE(error.find("has not finished"), std::string::npos) << error;
    // Comes last because the earlier cases need the installed resources; /cover.png itself is a
    // good picture, so only the missing resources can fail it.
    engine::RenderResources::Set(nullptr);
    EXPECT_TRUE(Fetch(server.Url("/cover.png"), &error).expired());
    EXPECT_NE(error.find("no render resources"), std::string::npos) << error;
    EXPECT_EQ(resources.LiveTextures(), 0u);
}
