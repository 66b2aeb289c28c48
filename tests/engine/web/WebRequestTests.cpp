/*
 * Checks the life of a web request from Get to its end. Transfers run beside the main thread, and
 * a request becomes done, with its callback called, only when the frame pump collects it;
 * releasing it is the exception and takes effect at once. The tests therefore drive frames, or
 * deliberately hold them back, while a local server plays good, failing, endless and stalled
 * answers. Some handlers wait at the server's gate, which lets a test look at a transfer in a
 * known state. File addresses, TLS and requests answered by code follow the same path.
 */
#include "engine/web/WebRequest.h"
#include "tests/engine/log/EngineLogCapture.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/engine/web/DriveFrames.h"
#include "tests/engine/web/LocalHttpServer.h"
#include "tests/engine/web/SelfSignedCertificate.h"

#include <atomic>
#include <fstream>
#include <gtest/gtest.h>

using engine::WebRequest;
using engine::WebRequestOptions;
using namespace std::chrono_literals;
using webtest::FinishRequest;
using webtest::RunFramesUntil;

namespace
{
// 1048576 bytes, a number the expected error text in the failure test spells out; change the two
// together. The oversized routes send twice this much.
const std::size_t LIMIT = 1024 * 1024;

std::string Pattern(std::size_t size)
{
    // Letters repeat every 26 bytes, so index 26 is 'a' again. Lost or swapped bytes shift the
    // sequence and show up in a comparison, which a body of equal bytes would hide.
    std::string text(size, '\0');
    for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>('a' + i % 26);
    return text;
}

std::string Text(const std::vector<std::uint8_t>& bytes)
{
    return {bytes.begin(), bytes.end()};
}

// Each test gets its own server and gate. The server's destructor opens the gate, so a handler
// still waiting there is let go when the test ends.
class WebRequestTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto& routes = m_server.Routes();
        routes.Get("/song.mp3", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(Pattern(300000), "audio/mpeg");
        });
        routes.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("not here", "text/plain");
        });
        // The length is announced before the body, so the excess of this answer can be known from
        // the start.
        routes.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(Pattern(2 * LIMIT), "application/octet-stream");
        });
        routes.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/octet-stream",
                                             [](std::size_t offset, httplib::DataSink& sink) {
                                                 const std::string piece = Pattern(64 * 1024);
                                                 // The offset counts the bytes sent so far. After 32
                                                 // pieces of 64 KiB it reaches 2 MiB, and returning
                                                 // false breaks the response off. No length is
                                                 // announced on this route, so a client finds the
                                                 // excess only by counting what arrives.
                                                 if (offset >= 2 * LIMIT) return false;
                                                 return sink.write(piece.data(), piece.size());
                                             });
        });
        routes.Get("/redirect", [this](const httplib::Request&, httplib::Response& res) {
            res.set_redirect(m_server.Url("/song.mp3"));
        });
        // Leads back to itself, so only a cap on redirects ends it.
        routes.Get("/loop", [this](const httplib::Request&, httplib::Response& res) {
            res.set_redirect(m_server.Url("/loop"));
        });
        // A server must not be able to steer a network request to a file on this machine.
        routes.Get("/to-file",
                   [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/hostname"); });
        // Ten bytes, then nothing until the test lets the server go.
        routes.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("audio/mpeg", [this](std::size_t offset, httplib::DataSink& sink) {
                // The first call sends the ten bytes; the next comes with offset 10 and waits at
                // the gate.
                if (offset == 0) return sink.write("0123456789", 10);
                m_server.HoldBack().Wait();
                return false;
            });
        });
        // Half of a known length, then the rest when the test opens the gate.
        routes.Get("/half", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(200000, "audio/mpeg",
                                     [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         const std::string half = Pattern(100000);
                                         // Each call writes exactly 100000 bytes, so the second
                                         // starts at offset 100000 and is the one held back.
                                         // Pieces of another size would step over this test of the
                                         // offset.
                                         if (offset == 100000) m_server.HoldBack().Wait();
                                         return sink.write(half.data(), half.size());
                                     });
        });
        m_server.Start();
    }

    LocalHttpServer m_server;
};
} // namespace

TEST_F(WebRequestTest, SuccessIsFinishedOnTheMainThreadInTheFramePump)
{
    for (const char* path : {"/song.mp3", "/redirect"})
    {
        SCOPED_TRACE(path);
        auto request = WebRequest::Get(m_server.Url(path));
        int calls = 0;
        std::thread::id callbackThread;
        // No frame has run yet, so the completion cannot have been missed. FinishRequest pumps on
        // this thread, which is why the two thread ids compared below must match.
        request->SetCompleted([&](WebRequest& done) {
            ++calls;
            callbackThread = std::this_thread::get_id();
            EXPECT_EQ(&done, request.get());
        });
        ASSERT_TRUE(FinishRequest(request));
        EXPECT_EQ(request->Error(), "");
        EXPECT_EQ(request->ResponseCode(), 200);
        EXPECT_EQ(request->Progress(), 1.0f);
        EXPECT_EQ(Text(request->Bytes()), Pattern(300000));
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(callbackThread, std::this_thread::get_id());
        // A callback set after the end runs at once.
        request->SetCompleted([&](WebRequest&) { ++calls; });
        // The count rises without another frame; a callback put off until the next pump would
        // leave it at 1.
        EXPECT_EQ(calls, 2);
    }
}

TEST_F(WebRequestTest, TheDoneFlagWaitsForTheFrame)
{
    auto request = WebRequest::Get(m_server.Url("/song.mp3"));
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    // Waits for the transfer itself without running a frame, since a frame would pump the result
    // and hide the difference. If the deadline passes instead, the final check fails rather than
    // the loop hanging.
    while (WebRequest::RunningTransfers() > 0 && std::chrono::steady_clock::now() < deadline)
        WebRequest::WaitForWorker(20ms);
    EXPECT_FALSE(request->IsDone());
    WebRequest::PumpFinished();
    EXPECT_TRUE(request->IsDone());
}

// Starts each failing request together, waits for the whole group, then compares each with its
// case by index.
TEST_F(WebRequestTest, FailuresEndDoneWithAClearError)
{
    WebRequestOptions limited;
    limited.maxResponseBytes = LIMIT;
    WebRequestOptions stallAfterOneSecond;
    // curl averages the speed over a few seconds: the limit sits well above what the ten bytes make.
    stallAfterOneSecond.lowSpeedBytesPerSecond = 1000;
    stallAfterOneSecond.lowSpeedSeconds = 1;
    struct Case
    {
        std::string url;
        WebRequestOptions options;
        std::string error;
        std::string bytes;
    };
    const std::string tooLarge = "Response larger than the limit of 1048576 bytes";
    // An error status keeps the body that came with it, here "not here". The oversized and stalled
    // transfers keep nothing: the ten bytes that /stall did send are expected to be gone.
    const Case cases[] = {
        {m_server.Url("/missing"), {}, "HTTP 404", "not here"},
        {m_server.Url("/big"), limited, tooLarge, ""},
        {m_server.Url("/big-chunked"), limited, tooLarge, ""},
        {m_server.Url("/stall"), stallAfterOneSecond, "Operation too slow", ""},
        {m_server.Url("/loop"), {}, "Maximum (5) redirects followed", ""},
        {m_server.Url("/to-file"), {}, "Protocol \"file\" not supported", ""},
        {"ftp://127.0.0.1/song.mp3", {}, "Unsupported address", ""},
        {"", {}, "Unsupported address", ""},
        {"file:///nonexistent/song1.mp3", {}, "Couldn't open file", ""},
    };
    std::vector<std::shared_ptr<WebRequest>> requests;
    // Requests are pushed in the order of the cases, since the checks below pair them by index.
    for (const Case& c : cases) requests.push_back(WebRequest::Get(c.url, c.options));
    // All at once: a stalled transfer holds up no other.
    ASSERT_TRUE(RunFramesUntil(
        [&] { return std::all_of(requests.begin(), requests.end(), [](const auto& r) { return r->IsDone(); }); }));
    for (std::size_t i = 0; i < requests.size(); ++i)
    {
        SCOPED_TRACE(cases[i].url);
        EXPECT_NE(requests[i]->Error().find(cases[i].error), std::string::npos) << requests[i]->Error();
        EXPECT_EQ(Text(requests[i]->Bytes()), cases[i].bytes);
        // Progress reaches the end for failures too, so a loop waiting for 1.0 is not left
        // hanging.
        EXPECT_EQ(requests[i]->Progress(), 1.0f);
    }
}

TEST_F(WebRequestTest, ProgressMovesWhileBytesArrive)
{
    auto request = WebRequest::Get(m_server.Url("/half"));
    // The server stops at 100000 of 200000 bytes, which is exactly 0.5. With the gate shut
    // progress cannot go further, so the two checks that follow do not race with the transfer.
    ASSERT_TRUE(RunFramesUntil([&] { return request->Progress() >= 0.5f; }));
    EXPECT_FALSE(request->IsDone());
    EXPECT_LT(request->Progress(), 1.0f);
    // The second half is sent only after this, so it has to come before waiting for the end.
    m_server.HoldBack().Open();
    ASSERT_TRUE(FinishRequest(request));
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->Bytes().size(), 200000u);
}

TEST_F(WebRequestTest, ReleaseCancelsARunningTransfer)
{
    WebRequestOptions patient;
    // Far beyond the 20 second waits in this test, so the abort of slow transfers cannot end the
    // request in place of the release.
    patient.lowSpeedSeconds = 600;
    auto request = WebRequest::Get(m_server.Url("/stall"), patient);
    bool called = false;
    request->SetCompleted([&](WebRequest&) { called = true; });
    // The handler gets to the gate after sending its ten bytes, which proves that the transfer is
    // under way and not merely queued.
    ASSERT_TRUE(m_server.HoldBack().WaitReached(20s));
    request->Release();
    // Done at once, without a frame in between.
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), "Request released");
    // Nothing but the cancel can end this transfer before the server lets go.
    EXPECT_TRUE(RunFramesUntil([] { return WebRequest::RunningTransfers() == 0; }));
    // Checked after frames have run, so a callback that was only delayed would be noticed.
    EXPECT_FALSE(called);
}

TEST_F(WebRequestTest, CallbackErrorsAreLoggedAndTheFrameGoesOn)
{
    EngineLogCapture log;
    auto failing = WebRequest::Get(m_server.Url("/song.mp3"));
    // The request must still become done although its callback throws out of the pump's call; the
    // second request shows that later work is handled as well.
    failing->SetCompleted([](WebRequest&) { throw std::runtime_error("disk full"); });
    auto other = WebRequest::Get(m_server.Url("/missing"));
    ASSERT_TRUE(FinishRequest(failing));
    ASSERT_TRUE(FinishRequest(other));
    EXPECT_TRUE(log.HasError("disk full"));
}

TEST(WebRequestFile, FileAddressesReadLocalFiles)
{
    TempFolder folder;
    // A '#' normally starts the fragment of an address and would cut the path short, and a space
    // is not allowed in one at all.
    const std::string path = folder / "my songs/song #1.mp3";
    std::filesystem::create_directories(folder / "my songs");
    std::ofstream(path, std::ios::binary) << "ID3 audio";
    // Built by hand as "file://" + path, and escaped properly.
    auto plain = WebRequest::Get("file://" + path);
    auto escaped = WebRequest::Get(WebRequest::FileUrl(path));
    // The percent sign has to be escaped as well, or "d%e" could be read as the start of an
    // escape. Slashes stay, as they separate the folders.
    EXPECT_EQ(WebRequest::FileUrl("/a b/c#d%e.mp3"), "file:///a%20b/c%23d%25e.mp3");
    ASSERT_TRUE(FinishRequest(plain));
    ASSERT_TRUE(FinishRequest(escaped));
    for (const auto& request : {plain, escaped})
    {
        EXPECT_EQ(request->Error(), "");
        EXPECT_EQ(Text(request->Bytes()), "ID3 audio");
    }
}

TEST(WebRequestTls, AServerWithAnUntrustedCertificateIsRefused)
{
    SelfSignedCertificate certificate;
    ASSERT_TRUE(certificate.Certificate() && certificate.Key());
    LocalHttpServer server(std::make_unique<httplib::SSLServer>(certificate.Certificate(), certificate.Key()));
    // Atomic because the handler would set it on the server's side while the test reads it here.
    std::atomic<bool> answered = false;
    server.Routes().Get("/song.mp3", [&](const httplib::Request&, httplib::Response& res) {
        answered = true;
        res.set_content("audio", "audio/mpeg");
    });
    server.Start();
    auto request = WebRequest::Get(server.Url("/song.mp3"));
    ASSERT_TRUE(FinishRequest(request));
    EXPECT_NE(request->Error().find("certificate"), std::string::npos) << request->Error();
    EXPECT_TRUE(request->Bytes().empty());
    EXPECT_FALSE(answered);
}

TEST(WebRequestAnsweredByCode, IsFinishedByThePumpLikeANetworkRequest)
{
    // Nothing goes over the network: the test plays the part of the transfer by setting the
    // progress and giving the answer.
    auto request = WebRequest::CreateAnsweredByCode("http://example.invalid/song.mp3");
    int calls = 0;
    request->SetCompleted([&](WebRequest&) { ++calls; });
    request->SetAnsweredProgress(0.4f);
    // A pump before the answer leaves the request open and its progress as set.
    WebRequest::PumpFinished();
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(request->Progress(), 0.4f);
    // Answer only hands the result over; the request is done, and its callback called, at the next
    // pump. The bytes are kept beside the error, as with a real error status.
    request->Answer({'o', 'k'}, "HTTP 500", 500);
    EXPECT_FALSE(request->IsDone());
    WebRequest::PumpFinished();
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), "HTTP 500");
    EXPECT_EQ(request->ResponseCode(), 500);
    EXPECT_EQ(Text(request->Bytes()), "ok");
    EXPECT_EQ(calls, 1);
}
