/*
 * Checks that actions queued from other threads run on the thread that drives the frames, in order
 * and at the next frame, and that the queue survives a scene load and a throwing action. Each test
 * queues lambdas, runs frames and then reads what the lambdas wrote into locals captured by
 * reference. Those locals must still exist when the queue is drained, so a test has to run a frame
 * after its last queued action and before it returns.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "foundation/DoOnMainThread.h"
#include "tests/engine/core/EngineTestFixture.h"
#include "tests/foundation/PlatformLogCapture.h"

#include <atomic>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace
{
using Nuvari::Utils::DoOnMainThread;

class DoOnMainThreadTest : public EngineTest
{
protected:
    // Creates the instance on the test's own thread, before a worker can queue anything.
    DoOnMainThreadTest() { DoOnMainThread::Instance()->Initial(); }
};

TEST_F(DoOnMainThreadTest, ActionsFromManyThreadsRunOnTheMainThreadInEachThreadsOrder)
{
    constexpr int PRODUCERS = 4;
    constexpr int PER_PRODUCER = 2000;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::pair<int, int>> ran; // written on the main thread only
    std::atomic<int> offMainThread{0};
    std::atomic<int> finished{0};

    std::vector<std::thread> producers;
    for (int p = 0; p < PRODUCERS; ++p)
        producers.emplace_back([&, p] {
            for (int i = 0; i < PER_PRODUCER; ++i)
                DoOnMainThread::QueueOnMainThread([&, p, i] {
                    if (std::this_thread::get_id() != mainThread) ++offMainThread;
                    ran.emplace_back(p, i);
                });
            // Counted after the last queue call, so a count of 4 means that all 8000 actions are
            // in the queue, though some may not have run yet.
            ++finished;
        });
    // Frames run while the producers are still queueing.
    while (finished < PRODUCERS) Frames(1);
    for (auto& t : producers) t.join();
    // Drains what was queued after the loop's last frame had already emptied the queue.
    Frames(1);

    ASSERT_EQ(ran.size(), static_cast<std::size_t>(PRODUCERS * PER_PRODUCER));
    EXPECT_EQ(offMainThread, 0);
    std::vector<int> next(PRODUCERS, 0);
    // next[p] is the index expected from producer p. Producers may interleave, so (0,0) (1,0)
    // (0,1) passes, while (0,1) before (0,0) fails.
    for (const auto& [p, i] : ran)
    {
        EXPECT_EQ(i, next[p]) << "producer " << p;
        next[p] = i + 1;
    }
}

TEST_F(DoOnMainThreadTest, WorkerActionRunsInTheNextFrameAndItsFollowUpInTheSameFrame)
{
    std::vector<std::uint64_t> frames;
    std::thread worker([&] {
        DoOnMainThread::QueueOnMainThread([&] {
            frames.push_back(engine::Time::frameCount());
            // Queued from inside a running action: it has to join the drain in progress, which
            // gives both entries the same frame count.
            DoOnMainThread::QueueOnMainThread([&] { frames.push_back(engine::Time::frameCount()); });
        });
    });
    worker.join();
    // The worker has ended, yet queueing alone must not run the action on it.
    EXPECT_TRUE(frames.empty());
    Frames(1);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], engine::Time::frameCount());
    EXPECT_EQ(frames[1], frames[0]);
}

TEST_F(DoOnMainThreadTest, KeepsDrainingAfterASceneLoad)
{
    engine::SceneManager::RegisterScene("Other", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Other");
    Frames(1);
    bool ran = false;
    DoOnMainThread::QueueOnMainThread([&] { ran = true; });
    Frames(1);
    EXPECT_TRUE(ran);
    // The instance is neither lost with the old scene nor made a second time.
    EXPECT_EQ(engine::FindObjectsOfType<DoOnMainThread>().size(), 1u);
}

TEST_F(DoOnMainThreadTest, AFailingActionIsLoggedAndTheRestStillRun)
{
    PlatformLogCapture log;
    bool after = false;
    DoOnMainThread::QueueOnMainThread([] { throw std::runtime_error("no answer"); });
    DoOnMainThread::QueueOnMainThread([&] { after = true; });
    Frames(1);
    EXPECT_TRUE(after);
    const auto lines = log.Lines();
    // One line for the throwing action and none for the one after it.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].first, engine::LogLevel::Error);
    EXPECT_NE(lines[0].second.find("no answer"), std::string::npos);
}
} // namespace
