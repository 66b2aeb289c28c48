/*
 * Checks a process-wide cache of web requests keyed by address, and the helpers that turn a
 * picture's name into a cache file path. The tests answer their requests themselves, hand them to
 * the shared loader, then look at what it gives back and what it has released. The loader outlives
 * each test, so TearDown empties it again.
 */
#include "engine/storage/DataFolder.h"
#include "engine/web/WebRequest.h"
#include "songs/ResourceLoaderManager.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/support/ProcessStateGuard.h"

#include <fstream>
#include <gtest/gtest.h>

using engine::WebRequest;
using Nuvari::Utils::ResourceLoaderManager;

namespace
{
// Answer comes first and PumpFinished second, so the caller receives a request that is already
// finished. An empty error makes it a success carrying four bytes.
std::shared_ptr<WebRequest> Finished(const std::string& url, std::string error = {})
{
    auto request = WebRequest::CreateAnsweredByCode(url);
    request->Answer({'d', 'a', 't', 'a'}, std::move(error));
    WebRequest::PumpFinished();
    return request;
}

class ResourceLoaderManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { engine::DataFolder::Set(m_temp.Path()); }
    // An entry left in the singleton would be counted by the size checks of the next test.
    void TearDown() override { loader.FreeMemory(); }
    TempFolder m_temp;
    ProcessStateGuard m_state;
    ResourceLoaderManager& loader = ResourceLoaderManager::Instance();
};
} // namespace

TEST_F(ResourceLoaderManagerTest, OnlyErrorFreeRequestsAreCachedAndHandedOut)
{
    auto good = Finished("http://a/song1.mp3");
    loader.AddWWW("http://a/song1.mp3", good);
    loader.AddWWW("http://a/bad.mp3", Finished("http://a/bad.mp3", "HTTP 404"));
    loader.AddWWW("http://a/none.mp3", nullptr);
    EXPECT_EQ(loader.GetWWW("http://a/song1.mp3"), good);
    EXPECT_EQ(loader.GetWWW("http://a/bad.mp3"), nullptr);
    EXPECT_EQ(loader.GetWWW("http://a/none.mp3"), nullptr);
    EXPECT_EQ(loader.GetWWW(""), nullptr);
    // Three additions leave one entry: the failed request and the null one were not stored.
    EXPECT_EQ(loader.GetLoader().size(), 1u);
    // Replacing keeps one entry per address.
    auto newer = Finished("http://a/song1.mp3");
    loader.AddWWW("http://a/song1.mp3", newer);
    EXPECT_EQ(loader.GetWWW("http://a/song1.mp3"), newer);
    loader.ClearWWW("http://a/song1.mp3");
    EXPECT_EQ(loader.GetWWW("http://a/song1.mp3"), nullptr);
}

TEST_F(ResourceLoaderManagerTest, ReleasingFreesAudioOrEverything)
{
    auto song = Finished("http://a/song1.mp3");
    auto chart = Finished("http://a/song1.bin");
    loader.AddWWW("http://a/song1.mp3", song);
    loader.AddWWW("http://a/song1.bin", chart);
    loader.FreeAudioAndAssetBundle();
    // Both entries came from the same kind of request, so the extension decides: .mp3 goes, .bin
    // stays.
    EXPECT_TRUE(song->IsReleased());
    EXPECT_FALSE(chart->IsReleased());
    EXPECT_EQ(loader.GetLoader().size(), 1u);
    // Disposing does both halves of the work: it releases the request and removes its entry.
    loader.DisposeWWW("http://a/song1.bin", chart);
    EXPECT_TRUE(chart->IsReleased());
    EXPECT_TRUE(loader.GetLoader().empty());
    auto cover = Finished("http://a/cover.png");
    loader.AddWWW("http://a/cover.png", cover);
    loader.FreeMemory();
    EXPECT_TRUE(cover->IsReleased());
    EXPECT_TRUE(loader.GetLoader().empty());
}

TEST_F(ResourceLoaderManagerTest, CacheFilesLiveInTheWritableFolderAsPng)
{
    EXPECT_EQ(ResourceLoaderManager::GetPathFileCache("cover1"), "file://" + m_temp.Path() + "/cover1.png");
    EXPECT_EQ(ResourceLoaderManager::GetPathFileCache("cover1.png"), "file://" + m_temp.Path() + "/cover1.png");
    // A name that climbs out of the folder yields no path at all.
    EXPECT_EQ(ResourceLoaderManager::GetPathFileCache("../cover1"), "");
    EXPECT_FALSE(ResourceLoaderManager::CheckExistCacheFile("cover1"));
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // next check.
    std::ofstream(m_temp / "cover1.png") << "png";
    EXPECT_TRUE(ResourceLoaderManager::CheckExistCacheFile("cover1"));
}
