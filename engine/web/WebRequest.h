#pragma once

#include "engine/core/Result.h"
#include "engine/web/WebRequestOptions.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

struct WebTransfer;

/// What a post got back from the server that took it.
struct WebReply
{
    long responseCode = 0;
    std::vector<std::uint8_t> bytes;
};

/// A GET of an "http://", "https://" or "file://" address. The transfer runs on a worker thread; the
/// request becomes done on the main thread, in the frame step of the web pump, which also runs its
/// completion callback. Until then the game polls IsDone and Progress. TLS certificates are verified.
/// The bytes can be decoded elsewhere: as an audio clip by engine/web/AudioClipDownload.h, as a texture
/// by the desktop backend's loader. Main thread only.
class WebRequest
{
    struct Passkey
    {
        explicit Passkey() = default;
    };

public:
    using Completed = std::function<void(WebRequest& request)>;

    /// Starts a request. Shared: the caller, the request cache that may keep a finished request by its
    /// address, and the pump that finishes it all hold it; it lives until the last lets go. A request
    /// nobody releases runs to its end, bounded by its time-outs.
    static std::shared_ptr<WebRequest> Get(const std::string& url, WebRequestOptions options = {});
    /// Posts body, as contentType, to an "http://" or "https://" address and waits for the answer on the
    /// calling thread: for a worker thread of its own (the analytics collector), never the main thread. It
    /// is the same client as Get, under the same limits (options), TLS verified; a redirect takes the post
    /// along. An answer other than 2xx is a failure ("HTTP 500"). Any thread.
    static Result<WebReply> Post(const std::string& url, std::string_view body, const std::string& contentType,
                                 WebRequestOptions options = {});
    /// A request answered by code instead of the network (tests, tools): its owner sets the progress and
    /// the result with SetAnsweredProgress and Answer, and the pump finishes it like any other.
    static std::shared_ptr<WebRequest> CreateAnsweredByCode(const std::string& url);
    /// Whether url can be fetched, as libcurl reads addresses; else what keeps it from being fetched ("Bad
    /// IPv6 address", a scheme other than http, https or file).
    static Result<void> CheckAddress(const std::string& url);
    /// "file://" + absolutePath with every byte that is not allowed in an address percent-encoded.
    static std::string FileUrl(std::string_view absolutePath);
    /// Marks the requests whose transfers ended as done and runs their callbacks. The pump system
    /// calls it once per frame; tests and tools without a frame loop may call it themselves.
    static void PumpFinished();
    /// Blocks until some transfer ends on the worker or timeout passes (tests and tools only).
    static bool WaitForWorker(std::chrono::milliseconds timeout);
    /// The same, but returns at once when no transfer is running on the worker.
    static bool WaitForRunningTransfers(std::chrono::milliseconds timeout);
    /// Transfers still running on the worker, also those of released or abandoned requests.
    static std::size_t RunningTransfers();

    WebRequest(Passkey, std::string url, std::shared_ptr<WebTransfer> transfer);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& Url() const { return m_url; }
    bool IsDone() const { return m_done; }
    /// 0 to 1; 1 once done. Moves while bytes arrive, also when the server sends no length.
    float Progress() const;
    /// Empty when the request succeeded (or is not done yet): "HTTP 404", curl's message, ...
    const std::string& Error() const { return m_error; }
    /// The received bytes once done: the whole body, or a failed server's answer; empty after an error
    /// of the transfer itself.
    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }
    /// The HTTP status (0 for "file://" and before an answer).
    long ResponseCode() const { return m_responseCode; }
    /// Runs callback on the main thread when the request is done; at once when it already is.
    void SetCompleted(Completed callback);
    /// Cancels a running transfer and frees the bytes; the request ends done with an error and its
    /// callback never runs.
    void Release();
    bool IsReleased() const { return m_released; }

    /// For a request answered by code: the progress the worker would report.
    void SetAnsweredProgress(float progress);
    /// For a request answered by code: the result, delivered by the next pump.
    void Answer(std::vector<std::uint8_t> bytes, std::string error = {}, long responseCode = 200);

private:
    friend class WebRequestPump;
    /// Takes over the transfer's result once the worker finished it; true when this made it done.
    bool TakeResult();
    void RunCompleted();

    std::string m_url;
    std::shared_ptr<WebTransfer> m_transfer;
    bool m_answeredByCode = false;
    bool m_done = false;
    bool m_released = false;
    std::string m_error;
    std::vector<std::uint8_t> m_bytes;
    long m_responseCode = 0;
    Completed m_completed;
};

} // namespace engine
