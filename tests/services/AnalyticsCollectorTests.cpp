/*
 * Runs the analytics collector against a local HTTP server and checks that log lines arrive once
 * and in order through refused posts, an upper-case address scheme and a stop with lines still
 * unsent. The fixture's server refuses a chosen number of posts and then keeps each line it gets.
 * A test starts the collector on that address, writes events through AnalyticsLog, waits for
 * delivery and compares what arrived with what was written. The collector is reached through
 * static calls, so the fixture stops it after each test.
 */
#include "services/sdk/AnalyticsCollector.h"
#include "tests/engine/web/LocalHttpServer.h"
#include "tests/services/ServicesTestSupport.h"

#include <filesystem>
#include <sstream>

using sdk::AnalyticsCollector;
using sdk::AnalyticsLog;
using sdk::Sink;

namespace
{
class AnalyticsCollectorTest : public ServicesTest
{
protected:
    // This body runs before the members are destroyed, so the collector is told to stop while the
    // server, and the lock and vector its handler uses, still exist.
    ~AnalyticsCollectorTest() override { AnalyticsCollector::Stop(); }

    /// The collector answers 500 to the first `failures` posts, then keeps every line it is sent.
    void Serve(int failures)
    {
        server.Routes().Post("/collect",
                             [this, failures](const httplib::Request& request, httplib::Response& response) {
                                 std::lock_guard guard(m_lock);
                                 // The count goes up with each post: with failures = 2 the posts
                                 // that see 0 and 1 get a 500, and the one that sees 2 is the
                                 // first to be kept.
                                 if (posts++ < failures)
                                 {
                                     response.status = 500;
                                     return;
                                 }
                                 contentType = request.get_header_value("Content-Type");
                                 std::istringstream body(request.body);
                                 // getline drops the newline, so it is put back; the test reads
                                 // the log files the same way, which lets the two sets be compared
                                 // as they are.
                                 for (std::string line; std::getline(body, line);) received.push_back(line + "\n");
                             });
        server.Start();
    }
    std::vector<std::string> Received()
    {
        // The handler appends on a server thread, so the caller gets a copy made under the lock
        // and not a reference.
        std::lock_guard guard(m_lock);
        return received;
    }

    static AnalyticsCollector::Options Quick()
    {
        AnalyticsCollector::Options options;
        options.batchLines = 5;
        options.flushAfter = std::chrono::milliseconds(0);
        // Retry waits of 1 to 4 ms let a test pass through its refused posts far inside the 20 s
        // it allows for delivery.
        options.firstRetry = std::chrono::milliseconds(1);
        options.maxRetry = std::chrono::milliseconds(4);
        return options;
    }

    LocalHttpServer server;
    int posts = 0;
    // Holds the header of the last post that was accepted; refused posts return before it is set.
    std::string contentType;

private:
    std::mutex m_lock;
    std::vector<std::string> received;
};
} // namespace

TEST_F(AnalyticsCollectorTest, FailedPostsKeepTheLinesUntilTheCollectorTakesThemAllOnceInOrder)
{
    Serve(2);
    std::vector<std::string> written;
    ASSERT_TRUE(AnalyticsCollector::Start(server.Url("/collect"), Quick()));
    for (int i = 0; i < 12; ++i)
    {
        // The events go round the three logs: 0, 3, 6, 9 to Engine, 1, 4, 7, 10 to Sdk and 2, 5,
        // 8, 11 to Attribution, so the order of arrival is tested across logs.
        const Sink sink = i % 3 == 0 ? Sink::Engine : (i % 3 == 1 ? Sink::Sdk : Sink::Attribution);
        AnalyticsLog::WriteEvent(sink, "event_" + std::to_string(i), {{"index", std::int64_t{i}}});
    }
    ASSERT_TRUE(AnalyticsCollector::WaitUntilDelivered(std::chrono::seconds(20)));

    for (const Sink sink : {Sink::Engine, Sink::Sdk, Sink::Attribution})
    {
        std::ifstream in(AnalyticsLog::PathOf(sink));
        for (std::string line; std::getline(in, line);) written.push_back(line + "\n");
    }
    auto received = Received();
    ASSERT_EQ(received.size(), 12u);
    // Each log's lines arrive in their order; sorted, the two sets are the same.
    EXPECT_EQ(nlohmann::json::parse(received.front())["name"], "event_0");
    EXPECT_EQ(nlohmann::json::parse(received.back())["name"], "event_11");
    // The files were read log by log, not by time, so both sides are sorted first. Equal vectors
    // then also rule out a lost or doubled line.
    std::sort(received.begin(), received.end());
    std::sort(written.begin(), written.end());
    EXPECT_EQ(received, written);
    EXPECT_EQ(contentType, "application/x-ndjson");
    // Two posts were refused but one line is expected: a run of failures is reported once, and so
    // is its end.
    EXPECT_EQ(CountContaining("Analytics collector: post failed (HTTP 500)"), 1);
    EXPECT_EQ(CountContaining("Analytics collector: reached again"), 1);
}

TEST_F(AnalyticsCollectorTest, OnlyWebAddressesAreCollectorsWhateverTheCaseOfTheirScheme)
{
    for (const char* refused : {"file:///etc/passwd", "FILE:///etc/passwd", "ftp://127.0.0.1/collect"})
    {
        EXPECT_FALSE(AnalyticsCollector::Start(refused)) << refused;
        EXPECT_FALSE(AnalyticsCollector::IsRunning()) << refused;
    }
    EXPECT_EQ(CountContaining("must start with http:// or https://"), 3);

    Serve(0);
    // Only the scheme is swapped for its upper-case form; host, port and path stay those of the
    // running server.
    const std::string address = "HTTP://" + server.Url("/collect").substr(std::string("http://").size());
    ASSERT_TRUE(AnalyticsCollector::Start(address, Quick()));
    AnalyticsLog::WriteEvent(Sink::Engine, "upper_case_scheme", {});
    ASSERT_TRUE(AnalyticsCollector::WaitUntilDelivered(std::chrono::seconds(20)));
    ASSERT_EQ(Received().size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(Received().front())["name"], "upper_case_scheme");
}

TEST_F(AnalyticsCollectorTest, LinesNotPostedBeforeTheGameEndsArePostedFirstAtTheNextStart)
{
    Serve(1000); // refuses every post of this session
    ASSERT_TRUE(AnalyticsCollector::Start(server.Url("/collect"), Quick()));
    AnalyticsLog::WriteEvent(Sink::Engine, "before_quit", {});
    AnalyticsLog::WriteEvent(Sink::Sdk, "before_quit", {});
    AnalyticsCollector::Stop();
    const std::string outbox = engine::DataFolder::Get() + "/analytics/" + AnalyticsCollector::OUTBOX_FILE;
    ASSERT_TRUE(std::filesystem::exists(outbox));
    EXPECT_EQ(Received().size(), 0u);

    // A second server, which accepts at once, plays the collector of the next session.
    LocalHttpServer accepting;
    std::vector<std::string> names;
    std::mutex lock;
    accepting.Routes().Post("/collect", [&](const httplib::Request& request, httplib::Response&) {
        std::lock_guard guard(lock);
        std::istringstream body(request.body);
        for (std::string line; std::getline(body, line);) names.push_back(nlohmann::json::parse(line)["name"]);
    });
    accepting.Start();
    ASSERT_TRUE(AnalyticsCollector::Start(accepting.Url("/collect"), Quick()));
    AnalyticsLog::WriteEvent(Sink::Engine, "after_start", {});
    ASSERT_TRUE(AnalyticsCollector::WaitUntilDelivered(std::chrono::seconds(20)));
    // Stopped first, because names is read below without the lock its handler takes.
    AnalyticsCollector::Stop();
    // The two equal names are the Engine and the Sdk line of the first session; both come ahead of
    // the new event.
    EXPECT_EQ(names, (std::vector<std::string>{"before_quit", "before_quit", "after_start"}));
    EXPECT_FALSE(std::filesystem::exists(outbox));
}
