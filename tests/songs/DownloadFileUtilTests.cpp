/*
 * Checks how DownloadFileUtil polls a transfer frame by frame, gives up on one that stands still,
 * retries failures, and calls back once with the finished request or with null. Most tests install
 * a factory whose requests they answer themselves, which makes attempts and progress exact without
 * a network; the last one uses real requests against a local server. onCreate decides what happens
 * to each attempt as it is created, and the fixture's vectors collect what came of it. Finished
 * downloads can stay in the shared ResourceLoaderManager, so the fixture empties it at the end.
 */
#include "engine/core/SceneManager.h"
#include "engine/web/WebRequest.h"
#include "foundation/PlatformLog.h"
#include "songs/DownloadFileUtil.h"
#include "songs/GlobalData.h"
#include "songs/ResourceLoaderManager.h"
#include "tests/engine/core/EngineTestFixture.h"
#include "tests/engine/web/LocalHttpServer.h"

#include <atomic>

using engine::WebRequest;
using Nuvari::Utils::DownloadFileUtil;
using Nuvari::Utils::GlobalData;
using Nuvari::Utils::ResourceLoaderManager;
using namespace std::chrono_literals;

namespace
{
const std::string URL = "http://songs.example/song1.mp3";

/// A headless engine whose downloads get requests answered by the test.
class DownloadFileUtilTest : public EngineTest
{
protected:
    DownloadFileUtilTest()
    {
        // Each attempt asks the factory for a new request, so the size of requests is the number
        // of attempts made. Keeping the pointers lets a test answer a request later or look at it
        // after the downloader has let go.
        DownloadFileUtil::SetRequestFactory([this](const std::string& url) {
            auto request = WebRequest::CreateAnsweredByCode(url);
            requests.push_back(request);
            if (onCreate) onCreate(*request);
            return request;
        });
    }
    ~DownloadFileUtilTest() override { ResourceLoaderManager::Instance().FreeMemory(); }

    DownloadFileUtil::ResultCallback Collect()
    {
        // A null is stored like any other result: the size counts the calls, and a null entry
        // means that the download failed.
        return [this](const std::shared_ptr<WebRequest>& request) { results.push_back(request); };
    }
    DownloadFileUtil::ProcessCallback Progress()
    {
        return [this](float progress) { progressSeen.push_back(progress); };
    }
    // maxRetry counts the attempts after the first, so 3 allows four requests and 0 allows one.
    void Download(float secondTimeout, bool isCacheWWW, int maxRetry, float wait = 0)
    {
        DownloadFileUtil::Instance()->OnDownloadFile(URL, Collect(), Progress(), secondTimeout, isCacheWWW, maxRetry,
                                                     wait);
    }

    std::function<void(WebRequest&)> onCreate;
    std::vector<std::shared_ptr<WebRequest>> requests;
    std::vector<std::shared_ptr<WebRequest>> results;
    std::vector<float> progressSeen;
};
} // namespace

TEST_F(DownloadFileUtilTest, AnEmptyAddressAnswersNoneInTheSameCall)
{
    DownloadFileUtil::Instance()->OnDownloadFile("", Collect(), Progress(), 30, false, 3, 0);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], nullptr);
    EXPECT_TRUE(requests.empty());
}

TEST_F(DownloadFileUtilTest, AnAddressThatAlwaysFailsIsTriedFourTimesAndReportedOnce)
{
    // The error answer has a body, so the status must decide: going by the bytes alone would pass
    // "err" off as a song.
    onCreate = [](WebRequest& request) { request.Answer({'e', 'r', 'r'}, "HTTP 500", 500); };
    Download(30, true, 3);
    Frames(60);
    EXPECT_EQ(requests.size(), 4u);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], nullptr);
    // Caching was asked for, but a failed answer must not be kept, or the next download of this
    // address would be served from it.
    EXPECT_FALSE(ResourceLoaderManager::Instance().GetLoader().contains(URL));
}

TEST_F(DownloadFileUtilTest, EveryFailedAttemptIsLoggedWithTheAddressAndTheReason)
{
    std::vector<std::pair<engine::LogLevel, std::string>> logged;
    PlatformLog::SetEchoToStandardError(false);
    PlatformLog::SetSink([&](engine::LogLevel level, std::string_view line) { logged.emplace_back(level, line); });
    onCreate = [](WebRequest& request) { request.Answer({'e', 'r', 'r'}, "HTTP 404", 404); };
    Download(30, false, 1);
    Frames(10);
    // This request is never answered, so only the stall limit can end it. A limit of 1 stands for
    // ten unchanged polls, the 10 frames named in the last expected line.
    onCreate = [](WebRequest& request) { request.SetAnsweredProgress(0.4f); };
    Download(1, false, 0);
    Frames(20);
    // The sink writes into a local vector, so it is removed before that vector goes.
    PlatformLog::SetSink({});
    const std::vector<std::pair<engine::LogLevel, std::string>> expected{
        {engine::LogLevel::Warning, "Download of " + URL + " failed (attempt 1 of 2): HTTP 404"},
        {engine::LogLevel::Warning, "Download of " + URL + " failed (attempt 2 of 2): HTTP 404"},
        {engine::LogLevel::Warning, "Download of " + URL + " failed (attempt 1 of 1): no data arrived in 10 frames"},
    };
    EXPECT_EQ(logged, expected);
}

TEST_F(DownloadFileUtilTest, ProgressStandingStillFailsTheAttemptAfterTheEleventhUnchangedPoll)
{
    // A negative limit has to behave exactly like a limit of 1.
    for (float secondTimeout : {1.0f, -4.0f})
    {
        SCOPED_TRACE(secondTimeout);
        requests.clear();
        results.clear();
        progressSeen.clear();
        onCreate = [](WebRequest& request) { request.SetAnsweredProgress(0.4f); };
        // The first poll runs in the call and sees the progress move from 0 to 0.4.
        Download(secondTimeout, false, 0);
        // Ten frames add ten unchanged polls to the first one, which makes 11 reports of 0.4 and
        // no result yet. The next frame brings the eleventh unchanged poll, one more than the
        // limit allows, and the attempt fails.
        Frames(10);
        EXPECT_EQ(results.size(), 0u);
        EXPECT_EQ(std::count(progressSeen.begin(), progressSeen.end(), 0.4f), 11);
        Frames(1);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0], nullptr);
        // The test still holds the request, so it is not released just because the last pointer
        // went away; giving up has to release it.
        EXPECT_TRUE(requests[0]->IsReleased());
    }
}

TEST_F(DownloadFileUtilTest, AStallLimitOfThirtyLastsAboutFiveSecondsAtSixtyFrames)
{
    // The limit counts polls; the short pauses every 21 stalled polls stretch it a little.
    onCreate = [](WebRequest& request) { request.SetAnsweredProgress(0.4f); };
    Download(30, false, 0);
    int frames = 0;
    // The cap ends the loop if the stall is never noticed; 1000 frames come to about 16.7 seconds
    // and fail the upper bound.
    while (results.empty() && frames < 1000)
    {
        Frames(1);
        ++frames;
    }
    // At ten polls per unit, a limit of 30 allows 300 unchanged polls, or 5 seconds at 60 frames.
    // With the pauses added, the result must come after more than 330 and fewer than 360 frames.
    const double seconds = frames / 60.0;
    EXPECT_GT(seconds, 5.5);
    EXPECT_LT(seconds, 6.0);
}

TEST_F(DownloadFileUtilTest, ATransferThatMovesOnEveryPollNeverTimesOut)
{
    Download(1, false, 0);
    for (int frame = 1; frame <= 300; ++frame)
    {
        // Progress creeps from 0.001 to 0.3 over 300 frames, thirty times the ten still polls that
        // a limit of 1 allows. Any movement, however small, has to start the count again.
        requests[0]->SetAnsweredProgress(0.001f * static_cast<float>(frame));
        Frames(1);
    }
    EXPECT_TRUE(results.empty());
    requests[0]->Answer({'m', 'p', '3'});
    Frames(2);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], requests[0]);
    EXPECT_EQ(requests.size(), 1u);
}

TEST_F(DownloadFileUtilTest, ACachedDownloadIsAnsweredFromTheCacheOnlyWhenAskedTo)
{
    onCreate = [](WebRequest& request) { request.Answer({'m', 'p', '3'}); };
    for (bool isCacheWWW : {false, true})
    {
        SCOPED_TRACE(isCacheWWW);
        requests.clear();
        results.clear();
        // Clears what an earlier download may have left, so that the first one of each round must
        // create a request.
        ResourceLoaderManager::Instance().FreeMemory();
        Download(30, isCacheWWW, 3);
        Frames(3);
        ASSERT_EQ(results.size(), 1u);
        progressSeen.clear();
        Download(30, isCacheWWW, 3);
        Frames(3);
        ASSERT_EQ(results.size(), 2u);
        EXPECT_EQ(requests.size(), isCacheWWW ? 1u : 2u);
        // A cached answer is the very same request object, not a copy; without the cache the
        // second download brings its own.
        EXPECT_EQ(results[1] == results[0], isCacheWWW);
        if (isCacheWWW)
        {
            // From the cache, progress is reported once, as complete.
            EXPECT_EQ(progressSeen, std::vector<float>{1.0f});
        }
    }
}

TEST_F(DownloadFileUtilTest, TheDownloaderOutlivesSceneChangesAndStaysUnique)
{
    engine::SceneManager::RegisterScene("DownloadTestScene", [](engine::Scene&) {});
    DownloadFileUtil* downloader = DownloadFileUtil::Instance();
    // Unlike the plain pointer, a weak reference can still be asked after its object has been
    // destroyed.
    engine::WeakRef<DownloadFileUtil> downloaderRef = downloader;
    Frames(1);
    EXPECT_NE(downloader->GetComponent<GlobalData>(), nullptr);
    // A second object of the same name vanishes at once, scene change or not.
    engine::GameObject* copy = engine::GameObject::Create(downloader->gameObject()->name());
    // GlobalData is what makes the copy give way: the downloader's object carries one too, and the
    // later object of the same name is the one to go.
    copy->AddComponent<GlobalData>();
    engine::WeakRef<engine::GameObject> copyRef = copy;
    Frames(1);
    EXPECT_FALSE(copyRef.IsAlive());
    engine::SceneManager::LoadScene("DownloadTestScene");
    Frames(2);
    // Asked first because comparing pointers alone would not notice a new object at the same
    // address.
    ASSERT_TRUE(downloaderRef.IsAlive());
    EXPECT_EQ(DownloadFileUtil::Instance(), downloader);
}

TEST_F(DownloadFileUtilTest, RealDownloadsRetryServerErrorsAndDeliverTheBody)
{
    // An empty factory puts real web requests back in place of the ones the fixture installed.
    DownloadFileUtil::SetRequestFactory({});
    LocalHttpServer server;
    // Counted on a server thread and read by the test, hence atomic.
    std::atomic<int> missingHits = 0;
    server.Routes().Get("/song1.mp3", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("ID3 song", "audio/mpeg");
    });
    server.Routes().Get("/missing.mp3", [&](const httplib::Request&, httplib::Response& res) {
        ++missingHits;
        res.status = 404;
        res.set_content("not found", "text/html");
    });
    server.Start();
    std::shared_ptr<WebRequest> song, missing;
    int calls = 0;
    auto downloader = DownloadFileUtil::Instance();
    downloader->OnDownloadFile(
        server.Url("/song1.mp3"), [&](const auto& r) { song = r, ++calls; }, {}, 30, false, 3, 0);
    downloader->OnDownloadFile(
        server.Url("/missing.mp3"), [&](const auto& r) { missing = r, ++calls; }, {}, 30, false, 1, 0);
    // Real transfers take real time, so the loop is bounded by a clock and not by a number of
    // frames. The short wait for the worker keeps it from spinning, while the frames let the
    // downloader poll and retry.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (calls < 2 && std::chrono::steady_clock::now() < deadline)
    {
        Frames(1);
        WebRequest::WaitForWorker(20ms);
    }
    ASSERT_EQ(calls, 2);
    ASSERT_NE(song, nullptr);
    EXPECT_EQ(std::string(song->Bytes().begin(), song->Bytes().end()), "ID3 song");
    // A 404 page is a failed attempt, never a song: retried once, then reported as none.
    EXPECT_EQ(missing, nullptr);
    // One retry means two requests at the server, which shows that the second attempt really went
    // out.
    EXPECT_EQ(missingHits, 2);
}
