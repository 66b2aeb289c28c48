/*
 * Checks how ResourceLoaderManager turns addresses into textures and sprites, shares and caches
 * them, and lets go of them. A test puts picture bytes into `served`, asks the loader, then steps
 * the engine with Frames or RunUntil so that the answers arrive. Callbacks collect what the loader
 * hands out, while `fetched` records what it asked for, so both results and the number of
 * downloads can be compared. The loader is reached through Instance(), so the fixture sets render
 * resources and a request factory before each test and empties the loader afterwards. The live
 * texture count of those resources shows whether a texture was really destroyed.
 */
#include "engine/backends/headless/HeadlessRenderResources.h"
#include "engine/ui/Sprite.h"
#include "engine/web/WebRequest.h"
#include "songs/DownloadFileUtil.h"
#include "songs/FileUtilities.h"
#include "songs/ResourceLoaderManager.h"
#include "tests/engine/render/PictureBytes.h"
#include "tests/engine/web/LocalHttpServer.h"
#include "tests/songs/SongsTestSupport.h"

#include <atomic>
#include <chrono>
#include <fstream>

using engine::TextureRef;
using engine::WebRequest;
using Nuvari::Utils::DownloadFileUtil;
using Nuvari::Utils::FileUtilities;
using Nuvari::Utils::ResourceLoaderManager;
using picture_bytes::Bytes;
using Sprite = ResourceLoaderManager::Sprite;

namespace
{
// Bytes that arrive without any error but cannot become a texture, so tests can tell a failed
// decode from a failed download.
const Bytes NOT_A_PICTURE{'<', 'h', 't', 'm', 'l', '>'};

/// Pictures served by code (each address answers what `served` holds, or HTTP 500), made into textures
/// by headless render resources, on a fresh data folder.
class ResourceLoaderImageTest : public SongsTest
{
protected:
    ResourceLoaderImageTest()
    {
        // A pointer to a member is handed over here, so the destructor has to take it back before
        // `resources` goes.
        engine::RenderResources::Set(&resources);
        // Each call is one attempt at one address, so the size of `fetched` counts retries as
        // well.
        DownloadFileUtil::SetRequestFactory([this](const std::string& url) {
            fetched.push_back(url);
            // Cache files are read by a real request that the web worker finishes in its own time.
            // Tests that come through here wait with RunUntil instead of a fixed number of frames.
            if (url.starts_with("file://")) return WebRequest::Get(url);
            auto request = WebRequest::CreateAnsweredByCode(url);
            const auto it = served.find(url);
            // `served` is looked up when the request is made, so changing it affects later
            // requests and not those already answered.
            if (it != served.end())
                request->Answer(it->second);
            else
                request->Answer({}, "HTTP 500", 500);
            return request;
        });
    }
    ~ResourceLoaderImageTest() override
    {
        // Must run while the render resources are still set, because it destroys the textures they
        // hold.
        loader.FreeMemory();
        // These resources go before the engine does: nothing may reach them after this.
        engine::RenderResources::Set(nullptr);
    }

    /// Runs frames until condition holds, waiting for the web worker between them (file addresses).
    template <typename Condition> bool RunUntil(Condition condition)
    {
        // The limit is in real time, not frames, because the worker does not run in step with the
        // engine. A condition that already holds returns true without running a frame; one that
        // never holds gives false after about twenty seconds, so the test fails instead of
        // hanging.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition())
        {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine.RunFrame();
            WebRequest::WaitForWorker(std::chrono::milliseconds(5));
        }
        return true;
    }
    // The callback refers to `into` without owning it, so the vector has to stay in scope until
    // the download has ended. Each call appends, so the size also tells how often the loader
    // answered.
    ResourceLoaderManager::SpriteCallback Keep(std::vector<Sprite>& into)
    {
        return [&into](const Sprite& sprite) { into.push_back(sprite); };
    }

    ResourceLoaderManager& loader = ResourceLoaderManager::Instance();
    engine::HeadlessRenderResources resources;
    std::map<std::string, Bytes> served;
    // Addresses in the order of the requests, file addresses included. Tests clear it to count
    // only what comes after.
    std::vector<std::string> fetched;
};
} // namespace

TEST_F(ResourceLoaderImageTest, ATextureIsDownloadedOnceAndThenAnsweredFromTheMap)
{
    const std::string url = "http://pics.example/cover.png";
    served[url] = picture_bytes::SolidPng(200, 100);
    std::vector<TextureRef> got;
    auto keep = [&](const TextureRef& texture) { got.push_back(texture); };
    loader.DownLoadTexture(url, keep, {}, false, 0, 0);
    Frames(5);
    ASSERT_EQ(got.size(), 1u);
    // A TextureRef does not keep its texture alive, so this has to hold before lock() is
    // dereferenced below.
    ASSERT_FALSE(got[0].expired());
    EXPECT_EQ(got[0].lock()->width(), 200);
    EXPECT_EQ(loader.GetTextures().at(url).lock(), got[0].lock());
    EXPECT_NE(loader.GetWWW(url), nullptr); // kept in the request cache too
    // No frame runs between this call and the check, so the answer has to come from within the
    // call.
    loader.DownLoadTexture(url, keep, {}, false, 0, 0);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1].lock(), got[0].lock());
    EXPECT_EQ(fetched.size(), 1u);
    // The second answer must not have made a second texture.
    EXPECT_EQ(resources.LiveTextures(), 1u);
}

TEST_F(ResourceLoaderImageTest, AnEmptyAddressCallsTheErrorAtOnce)
{
    int errorsSeen = 0;
    // Retrying is on with three retries, yet one error is expected, before any frame has run: an
    // empty address ends the call instead of starting rounds of attempts.
    loader.DownLoadTexture(
        "", [](const TextureRef&) { FAIL(); }, [&] { ++errorsSeen; }, true, 3, 0);
    EXPECT_EQ(errorsSeen, 1);
    // The sprite calls take no error callback, so all that can be checked is that nothing was
    // fetched and nobody is left waiting.
    loader.DownloadSprite("", [](const Sprite&) { FAIL(); });
    loader.DownloadSpriteDefault(
        "", [](const Sprite&) { FAIL(); }, true);
    Frames(3);
    EXPECT_TRUE(fetched.empty());
    EXPECT_TRUE(loader.GetWaiting().empty());
}

TEST_F(ResourceLoaderImageTest, ACachedRequestGivesItsTextureAndOneWithoutAPictureGivesNothing)
{
    auto cover = WebRequest::CreateAnsweredByCode("http://pics.example/c.png");
    cover->Answer(picture_bytes::JpegFrame(30, 20));
    auto song = WebRequest::CreateAnsweredByCode("http://songs.example/s.mp3");
    song->Answer(NOT_A_PICTURE);
    // Both requests are answered and pumped before they enter the cache, so the loader meets them
    // finished and not in flight.
    WebRequest::PumpFinished();
    loader.AddWWW(cover->Url(), cover);
    loader.AddWWW(song->Url(), song);
    std::vector<TextureRef> got;
    int errorsSeen = 0;
    loader.DownLoadTexture(
        cover->Url(), [&](const TextureRef& t) { got.push_back(t); }, [&] { ++errorsSeen; }, true, 3, 0);
    // A cached request without a picture ends quietly even with retries on: neither callback runs,
    // so `got` stays at one and `errorsSeen` at zero.
    loader.DownLoadTexture(
        song->Url(), [&](const TextureRef& t) { got.push_back(t); }, [&] { ++errorsSeen; }, true, 3, 0);
    Frames(5);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].lock()->width(), 30);
    EXPECT_EQ(errorsSeen, 0);
    EXPECT_TRUE(fetched.empty());
    EXPECT_FALSE(loader.GetTextures().contains(song->Url()));
}

TEST_F(ResourceLoaderImageTest, FailuresAreRetriedWithNeedRetryAndOtherwiseEndSilently)
{
    // `rounds` counts whole downloads: maxRetry + 1 with needRetry, otherwise one whatever
    // maxRetry says, as the second row shows with 5. The error callback comes once, after the last
    // round, and only with needRetry. The logged number counts down to 0, so maxRetry 2 gives
    // "retry: 1" and then "retry: 0".
    const struct
    {
        const char* what;
        std::optional<Bytes> answer; // none: the server fails
        bool needRetry;
        int maxRetry;
        int rounds;
        int errorCalls;
        std::vector<std::string> retryLines;
    } cases[] = {
        {"a failing server, retried", std::nullopt, true, 1, 2, 1, {"retry: 0"}},
        {"a failing server, silent", std::nullopt, false, 5, 1, 0, {}},
        {"bytes that are no picture, retried", NOT_A_PICTURE, true, 2, 3, 1, {"retry: 1", "retry: 0"}},
        {"a corrupt picture, silent", Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0}, false, 0, 1, 0, {}},
    };
    int n = 0;
    for (const auto& c : cases)
    {
        // Each row has its own address, so neither the loader's maps nor the log lines counted
        // below mix one row with another.
        const std::string url = "http://pics.example/fail" + std::to_string(n++) + ".png";
        if (c.answer) served[url] = *c.answer;
        fetched.clear();
        errors.clear();
        int errorCalls = 0;
        loader.DownLoadTexture(
            url, [](const TextureRef&) { FAIL(); }, [&] { ++errorCalls; }, c.needRetry, c.maxRetry, 0);
        Frames(60);
        // The downloader makes 4 attempts of a failing address; bytes that arrive are one attempt.
        const std::size_t perRound = c.answer ? 1 : 4;
        // The first row expects 4 attempts in each of 2 rounds, so 8 requests; the third expects 1
        // in each of 3 rounds, so 3.
        EXPECT_EQ(fetched.size(), perRound * static_cast<std::size_t>(c.rounds)) << c.what;
        EXPECT_EQ(errorCalls, c.errorCalls) << c.what;
        EXPECT_EQ(errors, c.retryLines) << c.what;
        EXPECT_FALSE(loader.GetTextures().contains(url)) << c.what;
        EXPECT_EQ(loader.GetWWW(url), nullptr) << c.what; // what is no picture does not stay cached
        if (c.answer)
        {
            EXPECT_EQ(CountLines(lines, "cannot make a texture of " + url), c.rounds) << c.what;
        }
    }
    EXPECT_EQ(resources.LiveTextures(), 0u);
}

TEST_F(ResourceLoaderImageTest, DownloadSpriteCutsTheLargestCentredSquare)
{
    // The side of the square is the shorter side, and the offset is half of what remains of the
    // longer one: 200x100 gives (200 - 100) / 2 = 50. For 201x100 half of 101 is 50.5, and the
    // expected offset is the whole pixel below, 50.
    const struct
    {
        std::uint32_t width, height;
        engine::Rect square;
    } cases[] = {
        {200, 100, {50, 0, 100, 100}},
        {100, 200, {0, 50, 100, 100}},
        {201, 100, {50, 0, 100, 100}},
        {64, 64, {0, 0, 64, 64}},
    };
    for (const auto& c : cases)
    {
        const std::string url = "http://pics.example/" + std::to_string(c.width) + "x" + std::to_string(c.height);
        served[url] = picture_bytes::SolidPng(c.width, c.height);
        std::vector<Sprite> got;
        loader.DownloadSprite(url, Keep(got));
        Frames(5);
        ASSERT_EQ(got.size(), 1u) << url;
        EXPECT_EQ(got[0]->rect(), c.square) << url;
        EXPECT_EQ(got[0]->pivot().x, 0.5f);
        EXPECT_EQ(got[0]->pivot().y, 0.5f);
        EXPECT_EQ(got[0]->texture()->width(), static_cast<int>(c.width));
        EXPECT_EQ(loader.GetSprites().at(url), got[0]);
    }
    EXPECT_TRUE(loader.GetWaiting().empty());
}

TEST_F(ResourceLoaderImageTest, CallersOfASpriteInFlightShareOneDownloadAndAFailureFreesTheAddress)
{
    const std::string url = "http://pics.example/shared.png";
    std::vector<Sprite> first, second, later;
    loader.DownloadSprite(url, Keep(first));
    loader.DownloadSprite(url, Keep(second));
    // No frame has run yet, so both callers must still be queued under the one address.
    EXPECT_EQ(loader.GetWaiting().at(url).size(), 2u);
    Frames(60); // not served: every attempt fails
    EXPECT_TRUE(first.empty());
    // A failure has to clear the queue. Otherwise the next caller would join a download that is
    // already over and never get an answer.
    EXPECT_TRUE(loader.GetWaiting().empty());
    served[url] = picture_bytes::SolidPng(10, 10);
    fetched.clear();
    loader.DownloadSprite(url, Keep(first));
    loader.DownloadSprite(url, Keep(second));
    Frames(5);
    EXPECT_EQ(fetched.size(), 1u);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    // Both callers get the same sprite object, not two cut from the same texture.
    EXPECT_EQ(first[0], second[0]);
    loader.DownloadSprite(url, Keep(later)); // answered at once from the sprite map
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0], first[0]);
    EXPECT_TRUE(loader.GetWaiting().empty());
}

TEST_F(ResourceLoaderImageTest, ADefaultSpriteIsKeptAsAPngAndLoadedFromThereNextTime)
{
    const std::string url = "http://pics.example/covers/cover7.png";
    served[url] = picture_bytes::SolidPng(30, 20);
    std::vector<Sprite> got;
    loader.DownloadSpriteDefault(url, Keep(got), true);
    Frames(5);
    ASSERT_EQ(got.size(), 1u);
    // Unlike DownloadSprite, this one keeps the whole picture: 30x20 stays 30x20 and is not cut to
    // a 20x20 square.
    EXPECT_EQ(got[0]->rect(), engine::Rect(0, 0, 30, 20));
    EXPECT_EQ(got[0]->pivot().x, 0.5f);
    const std::string cacheFile = FileUtilities::GetWritablePath("cover7.png");
    // The file holds the served bytes unchanged, under the last part of the address.
    EXPECT_EQ(FileUtilities::LoadFile(cacheFile, true), served[url]);
    // The next launch finds the file and never asks the server.
    loader.FreeMemory();
    // The maps are empty now, so the file on disk is what remains of the first download.
    fetched.clear();
    got.clear();
    loader.DownloadSpriteDefault(url, Keep(got), true);
    ASSERT_TRUE(RunUntil([&] { return !got.empty(); }));
    ASSERT_EQ(fetched.size(), 1u);
    EXPECT_EQ(fetched[0], ResourceLoaderManager::GetPathFileCache("cover7"));
    EXPECT_EQ(got[0]->texture()->width(), 30);
    // A sprite loaded from the cache is stored under the file address, not under the address the
    // caller gave.
    EXPECT_TRUE(loader.GetSprites().contains(fetched[0]));
    // Without the local cache the address itself is fetched and nothing is written.
    const std::string other = "http://pics.example/other.png";
    served[other] = picture_bytes::SolidPng(4, 4);
    // `got` still holds the sprite from the file, so this one makes two.
    loader.DownloadSpriteDefault(other, Keep(got), false);
    Frames(5);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_FALSE(FileUtilities::IsFileExist(FileUtilities::GetWritablePath("other.png"), true));
}

TEST_F(ResourceLoaderImageTest, ADamagedCacheFileIsDroppedAndThePictureFetchedAgain)
{
    const std::string url = "http://pics.example/cover8";
    served[url] = picture_bytes::SolidPng(12, 6);
    // The address has no extension, but its cache file still gets ".png".
    const std::string cacheFile = FileUtilities::GetWritablePath("cover8.png");
    ASSERT_TRUE(FileUtilities::SaveFile(NOT_A_PICTURE, cacheFile, true));
    std::vector<Sprite> got;
    loader.DownloadSpriteDefault(url, Keep(got), true);
    ASSERT_TRUE(RunUntil([&] { return !got.empty(); }));
    // The damaged file is asked for first, so the address is the last entry and not the only one.
    EXPECT_EQ(fetched.back(), url);
    EXPECT_EQ(got[0]->texture()->width(), 12);
    // The bad file has been replaced by the fresh picture, so the next load can use it.
    EXPECT_EQ(FileUtilities::LoadFile(cacheFile, true), served[url]);
}

TEST_F(ResourceLoaderImageTest, AnAddressWithoutAFileNameIsNotCachedLocally)
{
    // Nothing follows the last slash, so there is no name to build a file from; the picture is
    // still delivered, but a file called just ".png" must not appear.
    const std::string url = "http://pics.example/covers/";
    served[url] = picture_bytes::SolidPng(5, 5);
    std::vector<Sprite> got;
    loader.DownloadSpriteDefault(url, Keep(got), true);
    Frames(5);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(CountLines(lines, "is not kept locally"), 1);
    EXPECT_FALSE(FileUtilities::IsFileExist(FileUtilities::GetWritablePath(".png"), true));
    // A comma ends a part of the path just as a slash does, so only "d.png" remains.
    EXPECT_EQ(ResourceLoaderManager::CacheFileName("a\\b/c,d.png"), "d.png");
}

TEST_F(ResourceLoaderImageTest, RemovingATextureDestroysItAndItsSpritesAtOnce)
{
    const std::string url = "http://pics.example/gone.png";
    served[url] = picture_bytes::SolidPng(8, 8);
    std::vector<Sprite> got;
    loader.DownloadSpriteDefault(url, Keep(got), false);
    Frames(5);
    ASSERT_EQ(got.size(), 1u);
    // This copy does not own the texture, so it can show below that the last owner let go.
    const TextureRef texture = loader.GetTextures().at(url);
    loader.RemoveTexture(url);
    EXPECT_TRUE(texture.expired());
    EXPECT_EQ(resources.LiveTextures(), 0u);
    EXPECT_FALSE(loader.GetTextures().contains(url));
    EXPECT_EQ(loader.GetWWW(url), nullptr);
    // The test still holds the sprite, so the object lives on, but it is marked destroyed and no
    // longer points to the freed texture.
    EXPECT_TRUE(got[0]->IsDestroyed());
    EXPECT_EQ(got[0]->texture(), nullptr);
    // The destroyed sprite is not handed out again: the picture is fetched anew.
    fetched.clear();
    loader.DownloadSpriteDefault(url, Keep(got), false);
    Frames(5);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_FALSE(got[1]->IsDestroyed());
    EXPECT_EQ(fetched.size(), 1u);
    // Unknown keys are left alone, quietly.
    loader.RemoveTexture("http://pics.example/never");
    EXPECT_TRUE(errors.empty());
}

TEST_F(ResourceLoaderImageTest, DisposeAndFreeMemoryDestroyTexturesAndEmptyTheMaps)
{
    for (const std::string name : {"a", "b", "c"})
    {
        const std::string url = "http://pics.example/" + name + ".png";
        served[url] = picture_bytes::SolidPng(6, 6);
        // An empty callback is allowed: the sprite is still made and stored in the maps.
        loader.DownloadSprite(url, {});
    }
    Frames(5);
    ASSERT_EQ(resources.LiveTextures(), 3u);
    const std::string a = "http://pics.example/a.png";
    // Takes one address out of every map and frees its texture, leaving 3 - 1 = 2 alive.
    loader.DisposeWWW(a, loader.GetWWW(a));
    EXPECT_EQ(resources.LiveTextures(), 2u);
    EXPECT_FALSE(loader.GetSprites().contains(a));
    EXPECT_FALSE(loader.GetTextures().contains(a));
    EXPECT_FALSE(loader.GetLoader().contains(a));
    // A texture whose request left the cache is freed all the same.
    loader.ClearWWW("http://pics.example/b.png");
    loader.FreeMemory();
    EXPECT_EQ(resources.LiveTextures(), 0u);
    EXPECT_TRUE(loader.GetSprites().empty());
    EXPECT_TRUE(loader.GetTextures().empty());
    EXPECT_TRUE(loader.GetLoader().empty());
}

TEST_F(ResourceLoaderImageTest, SavingToTheCacheWritesAPngOrSaysWhyNot)
{
    const auto png = picture_bytes::SolidPng(3, 3);
    // Should loading fail, the empty reference would turn into a null pointer in the calls below.
    const TextureRef texture = resources.LoadTextureFromBytes("t", png).ValueOr(TextureRef{});
    EXPECT_TRUE(ResourceLoaderManager::SaveToLocalCacheFile(texture.lock().get(), "saved"));
    // The last argument goes with the kind of path: false with a bare name, true with a full path
    // from GetWritablePath.
    EXPECT_EQ(FileUtilities::LoadFile("saved.png", false), png);
    // A name may not lead out of the data folder.
    EXPECT_FALSE(ResourceLoaderManager::SaveToLocalCacheFile(texture.lock().get(), "../outside"));
    const TextureRef jpeg = resources.LoadTextureFromBytes("j", picture_bytes::JpegFrame(3, 3)).ValueOr(TextureRef{});
    // The cache keeps PNG files, so a texture made from JPEG bytes is refused and no file is left
    // under its name.
    EXPECT_FALSE(ResourceLoaderManager::SaveToLocalCacheFile(jpeg.lock().get(), "photo"));
    EXPECT_EQ(CountLines(errors, "cannot keep the picture"), 1);
    EXPECT_FALSE(FileUtilities::IsFileExist("photo.png", false));
    engine::RenderResources::Set(nullptr);
    EXPECT_FALSE(ResourceLoaderManager::SaveToLocalCacheFile(texture.lock().get(), "saved2"));
    // Set again because the destructor frees the loader's memory while it still expects these
    // resources.
    engine::RenderResources::Set(&resources);
}

TEST_F(ResourceLoaderImageTest, APictureFromALocalServerBecomesASprite)
{
    // Removes the fixture's factory so that this download really goes over HTTP.
    DownloadFileUtil::SetRequestFactory({});
    LocalHttpServer server;
    // Atomic because the handler runs on a thread of the server, not on the test's own.
    std::atomic<int> hits = 0;
    server.Routes().Get("/wide.png", [&](const httplib::Request&, httplib::Response& res) {
        ++hits;
        const auto png = picture_bytes::SolidPng(200, 100);
        res.set_content(std::string(png.begin(), png.end()), "image/png");
    });
    server.Start();
    std::vector<Sprite> got;
    loader.DownloadSprite(server.Url("/wide.png"), Keep(got));
    ASSERT_TRUE(RunUntil([&] { return !got.empty(); }));
    EXPECT_EQ(got[0]->rect(), engine::Rect(50, 0, 100, 100));
    // One hit means the picture was taken at the first attempt, with no repeated request.
    EXPECT_EQ(hits.load(), 1);
}
