/*
 * Gives the main thread a handle on a fetch that runs elsewhere. Get pairs a request with a
 * WebTransfer, hands the transfer to the worker and the request to the pump. Whoever fills the
 * transfer sets finished last; the pump then calls TakeResult, which moves the result into the
 * request, and RunCompleted. A request from CreateAnsweredByCode takes the same path, with Answer
 * in the worker's place.
 */
#include "engine/web/WebRequest.h"

#include "engine/web/WebAddress.h"
#include "engine/web/WebRequestPump.h"
#include "engine/web/WebTransfer.h"
#include "engine/web/WebWorker.h"

#include <cctype>
#include <curl/curl.h>

namespace engine
{
namespace
{
const std::string_view FILE_SCHEME = "file://";

// The high four bits give the first digit and the low four the second: "#" is 0x23 and becomes
// "%23".
void AppendEscaped(std::string& out, unsigned char c)
{
    static const char* const HEX = "0123456789ABCDEF";
    out += '%';
    out += HEX[c >> 4];
    out += HEX[c & 15];
}

// A "file://" address is often built as "file://" + a path: bytes no address may hold (spaces, control
// and non-ASCII bytes) are escaped, and so are "#" and "?", which a file address has no use for and
// which would otherwise cut the path short. Escapes already present stay as they are.
std::string EscapeFileAddress(std::string_view url)
{
    std::string out(url.substr(0, FILE_SCHEME.size()));
    for (unsigned char c : url.substr(FILE_SCHEME.size()))
    {
        // "%" is not in this test, so "a%20b c" becomes "a%20b%20c" and not "a%2520b%20c".
        if (c <= 0x20 || c >= 0x7f || c == '#' || c == '?')
            AppendEscaped(out, c);
        else
            out += static_cast<char>(c);
    }
    return out;
}
} // namespace

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url, WebRequestOptions options)
{
    const AddressScheme scheme = SchemeOf(url);
    const bool isFile = scheme == AddressScheme::File;
    const bool supported = scheme != AddressScheme::Other;
    // Only the transfer gets the escaped address; the request keeps url as the caller wrote it,
    // and Url() returns that.
    auto transfer = std::make_shared<WebTransfer>(isFile ? EscapeFileAddress(url) : url, options);
    auto request = std::make_shared<WebRequest>(Passkey{}, url, transfer);
    WebRequestPump& pump = WebRequestPump::Instance();
    if (supported)
    {
        pump.Worker().Start(transfer);
    }
    else
    {
        // Refused here with a clear text; the request still ends in the pump like any other.
        transfer->error = "Unsupported address \"" + url + "\": only http://, https:// and file:// are fetched";
        // The release store publishes the error text written above to the acquire load in
        // TakeResult, so it must come last.
        transfer->finished.store(true, std::memory_order_release);
    }
    pump.Track(request);
    return request;
}

Result<void> WebRequest::CheckAddress(const std::string& url)
{
    const AddressScheme scheme = SchemeOf(url);
    if (scheme == AddressScheme::Other) return Fail("not an http://, https:// or file:// address");
    const bool isFile = scheme == AddressScheme::File;
    CURLU* parsed = curl_url();
    if (!parsed) return Fail("out of memory");
    // Escapes as Get does, so the check judges the same text that would be fetched. This only
    // parses the address; nothing is sent.
    const CURLUcode code = curl_url_set(parsed, CURLUPART_URL, (isFile ? EscapeFileAddress(url) : url).c_str(), 0);
    curl_url_cleanup(parsed);
    if (code != CURLUE_OK) return Fail(curl_url_strerror(code));
    return Ok();
}

std::shared_ptr<WebRequest> WebRequest::CreateAnsweredByCode(const std::string& url)
{
    auto request =
        std::make_shared<WebRequest>(Passkey{}, url, std::make_shared<WebTransfer>(url, WebRequestOptions{}));
    request->m_answeredByCode = true;
    WebRequestPump::Instance().Track(request);
    return request;
}

void WebRequest::SetAnsweredProgress(float progress)
{
    if (m_answeredByCode && m_transfer && !m_transfer->finished) m_transfer->progress = progress;
}

void WebRequest::Answer(std::vector<std::uint8_t> bytes, std::string error, long responseCode)
{
    // Only the first answer counts: later ones find finished set, or no transfer once the pump or
    // Release has dropped it.
    if (!m_answeredByCode || !m_transfer || m_transfer->finished) return;
    m_transfer->bytes = std::move(bytes);
    m_transfer->error = std::move(error);
    m_transfer->responseCode = responseCode;
    m_transfer->finished.store(true, std::memory_order_release);
}

std::string WebRequest::FileUrl(std::string_view absolutePath)
{
    std::string out(FILE_SCHEME);
    for (unsigned char c : absolutePath)
    {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~')
            out += static_cast<char>(c);
        else
            AppendEscaped(out, c);
    }
    return out;
}

void WebRequest::PumpFinished()
{
    WebRequestPump::Instance().Pump();
}

bool WebRequest::WaitForWorker(std::chrono::milliseconds timeout)
{
    return WebRequestPump::Instance().Worker().WaitForFinished(timeout);
}

bool WebRequest::WaitForRunningTransfers(std::chrono::milliseconds timeout)
{
    return WebRequestPump::Instance().Worker().WaitForRunningToFinish(timeout);
}

std::size_t WebRequest::RunningTransfers()
{
    return WebRequestPump::Instance().Worker().Running();
}

WebRequest::WebRequest(Passkey, std::string url, std::shared_ptr<WebTransfer> transfer)
    : m_url(std::move(url)), m_transfer(std::move(transfer))
{
}

WebRequest::~WebRequest()
{
    // Only a flag: the worker notices it on its next check, also at the very end of the program.
    if (m_transfer) m_transfer->cancelRequested = true;
}

float WebRequest::Progress() const
{
    if (m_done) return 1.0f;
    return m_transfer ? m_transfer->progress.load() : 0.0f;
}

void WebRequest::SetCompleted(Completed callback)
{
    if (m_released) return;
    // A done request has left the pump's hands, so a callback stored now would not be run; it is
    // called directly instead.
    if (m_done)
    {
        callback(*this);
        return;
    }
    m_completed = std::move(callback);
}

void WebRequest::Release()
{
    if (m_released) return;
    m_released = true;
    // A request that was already done keeps its earlier error and status; only an unfinished one
    // gets the release error and has a transfer left to cancel.
    if (!m_done)
    {
        m_error = "Request released";
        m_transfer->cancelRequested = true;
        if (!m_answeredByCode) WebRequestPump::Instance().Worker().Wake();
    }
    m_done = true;
    m_transfer.reset();
    m_bytes.clear();
    // clear() alone would keep the capacity, and with it the memory of a large download.
    m_bytes.shrink_to_fit();
    m_completed = nullptr;
}

bool WebRequest::TakeResult()
{
    // False both while the transfer runs and once the result was taken, so a request is reported
    // as newly done only once. The acquire load makes the worker's result fields visible before
    // they are read below.
    if (m_done || !m_transfer || !m_transfer->finished.load(std::memory_order_acquire)) return false;
    m_error = std::move(m_transfer->error);
    m_bytes = std::move(m_transfer->bytes);
    m_responseCode = m_transfer->responseCode;
    m_transfer.reset();
    m_done = true;
    return true;
}

void WebRequest::RunCompleted()
{
    // Moved out first: the callback runs once, and what it captured is freed when it returns.
    Completed callback = std::move(m_completed);
    // A moved-from std::function may still hold something, so it is emptied explicitly.
    m_completed = nullptr;
    if (callback) callback(*this);
}

} // namespace engine
