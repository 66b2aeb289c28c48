#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace sdk
{

/// Posts the lines of the analytics logs to a collector address in batches (engine::WebRequest::Post), on
/// a worker thread of its own: writing a line only queues it, so a frame never waits for the network. A
/// batch that fails (no answer, or a status other than 2xx) is kept and tried again later, with a growing pause; up to
/// MAX_PENDING lines are kept (beyond that the oldest go, and the log says how many). The body is the
/// lines as they are in the logs, one JSON object a line ("application/x-ndjson"). Lines not posted when
/// the collector stops are kept in the data folder and posted first by the next start.
class AnalyticsCollector
{
public:
    struct Options
    {
        std::size_t batchLines = 50;
        /// A batch goes out when it is full or its first line has waited this long.
        std::chrono::milliseconds flushAfter{2000};
        std::chrono::milliseconds firstRetry{1000};
        std::chrono::milliseconds maxRetry{60000};
        /// The whole post; the rest of the limits (the connection's time-out, ...) are the engine's web
        /// requests' own.
        long timeoutSeconds = 20;
    };
    static constexpr std::size_t MAX_PENDING = 20000;
    /// In the analytics folder: what a session could not post, taken up by the next Start.
    static constexpr const char* OUTBOX_FILE = "collector-outbox.jsonl";

    /// Starts posting to url ("http://" or "https://"); a running collector is stopped first. False, with
    /// the reason logged, for any other address.
    static bool Start(const std::string& url, Options options);
    static bool Start(const std::string& url) { return Start(url, Options{}); }
    /// Tries once more to post what is pending (bounded by the time-out), then ends the worker; what is
    /// still not posted is kept in the outbox for the next Start.
    static void Stop();
    static bool IsRunning();
    /// Lines queued and not yet accepted by the collector.
    static std::size_t Pending();
    /// Blocks until nothing is pending or timeout passes (tests and tools); true when nothing is.
    static bool WaitUntilDelivered(std::chrono::milliseconds timeout);
};

} // namespace sdk
