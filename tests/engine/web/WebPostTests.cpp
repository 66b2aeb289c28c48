/*
 * Checks that a post reaches its collector unchanged and that a failed one comes back as an error
 * text. The fixture's handlers run on the server's side and record what arrives under a mutex, and
 * the tests read a copy through Bodies. Post returns the reply itself, so no frames are driven
 * here. The last test swaps in an HTTPS server whose certificate nobody vouches for.
 */
#include "engine/web/WebRequest.h"
#include "tests/engine/web/LocalHttpServer.h"
#include "tests/engine/web/SelfSignedCertificate.h"
#include "tests/support/FreePort.h"

#include <gtest/gtest.h>
#include <mutex>

using engine::WebRequest;
using engine::WebRequestOptions;

namespace
{
/// A collector that keeps what it is posted and answers "taken"; a GET there is a mistake it answers too,
/// so a post turned into a GET on its way would look delivered.
class WebPostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto& routes = m_server.Routes();
        routes.Post("/collect", [this](const httplib::Request& request, httplib::Response& response) {
            // Handlers run on the server's threads while the test reads the list from its own.
            std::lock_guard lock(m_mutex);
            // Type and body go into one string, so a single comparison covers both.
            m_bodies.push_back(request.get_header_value("Content-Type") + " " + request.body);
            response.set_content("taken", "text/plain");
        });
        routes.Get("/collect", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("a GET", "text/plain");
        });
        routes.Post("/moved", [this](const httplib::Request&, httplib::Response& response) {
            // The redirect has httplib's default status, 302, on which many clients repeat a POST
            // as a GET. The GET route would then answer "a GET" and the reply text would give it
            // away.
            response.set_redirect(m_server.Url("/collect"));
        });
        routes.Post("/broken", [](const httplib::Request&, httplib::Response& response) {
            response.status = 500;
            response.set_content("down", "text/plain");
        });
        routes.Post("/chatty", [](const httplib::Request&, httplib::Response& response) {
            // Four times the 1024 byte limit that the failure test sets for this route.
            response.set_content(std::string(4096, 'x'), "text/plain");
        });
        m_server.Start();
    }
    std::vector<std::string> Bodies()
    {
        // The copy is made while the lock is held, so the caller can compare it without locking.
        std::lock_guard lock(m_mutex);
        return m_bodies;
    }

    LocalHttpServer m_server;

private:
    std::mutex m_mutex;
    std::vector<std::string> m_bodies;
};

std::string Text(const std::vector<std::uint8_t>& bytes)
{
    return {bytes.begin(), bytes.end()};
}
} // namespace

TEST_F(WebPostTest, ThePostArrivesWithItsTypeAlsoThroughARedirect)
{
    for (const char* path : {"/collect", "/moved"})
    {
        SCOPED_TRACE(path);
        const auto reply = WebRequest::Post(m_server.Url(path), "{\"name\":\"a\"}\n", "application/x-ndjson");
        ASSERT_TRUE(reply) << reply.ErrorText();
        EXPECT_EQ(reply->responseCode, 200);
        EXPECT_EQ(Text(reply->bytes), "taken");
    }
    const std::string posted = "application/x-ndjson {\"name\":\"a\"}\n";
    // One entry for each path: the redirected post arrives once, with its type and its closing
    // newline, just like the direct one.
    EXPECT_EQ(Bodies(), (std::vector<std::string>{posted, posted}));
}

TEST_F(WebPostTest, EveryWayAPostFailsIsAnError)
{
    WebRequestOptions small;
    small.maxResponseBytes = 1024;
    // The case relies on nobody listening on this port, so that the connection itself is what
    // fails.
    const std::string refused = "http://127.0.0.1:" + std::to_string(spindle_test::FreePort()) + "/collect";
    struct Case
    {
        std::string url;
        WebRequestOptions options;
        const char* error;
    };
    // An answer with an error status counts as a failed post too. The file address is refused here
    // although WebRequest::Get reads such addresses.
    const Case cases[] = {
        {m_server.Url("/broken"), {}, "HTTP 500"},
        {m_server.Url("/nowhere"), {}, "HTTP 404"},
        {m_server.Url("/chatty"), small, "Response larger than the limit of 1024 bytes"},
        {refused, {}, "Failed to connect"},
        {"file:///etc/hostname", {}, "Unsupported address"},
        {"ftp://127.0.0.1/collect", {}, "Unsupported address"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.url);
        const auto reply = WebRequest::Post(c.url, "line\n", "application/x-ndjson", c.options);
        ASSERT_FALSE(reply);
        EXPECT_NE(reply.ErrorText().find(c.error), std::string::npos) << reply.ErrorText();
    }
}

TEST(WebPostTls, AServerWithAnUntrustedCertificateGetsNothing)
{
    SelfSignedCertificate certificate;
    // Both pointers are null if OpenSSL could not make them, so this stops the test before the
    // server is built from them.
    ASSERT_TRUE(certificate.Certificate() && certificate.Key());
    // The type of the server also decides the address: Url writes https for an SSLServer.
    LocalHttpServer server(std::make_unique<httplib::SSLServer>(certificate.Certificate(), certificate.Key()));
    bool answered = false;
    server.Routes().Post("/collect", [&](const httplib::Request&, httplib::Response&) { answered = true; });
    server.Start();
    const auto reply = WebRequest::Post(server.Url("/collect"), "secret\n", "application/x-ndjson");
    ASSERT_FALSE(reply);
    EXPECT_NE(reply.ErrorText().find("certificate"), std::string::npos) << reply.ErrorText();
    // The certificate is judged during the TLS handshake, before a request is sent, so neither the
    // handler nor the posted line comes into play.
    EXPECT_FALSE(answered);
}
