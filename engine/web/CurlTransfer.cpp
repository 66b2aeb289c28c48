/*
 * Holds the curl setup, body sink and error wording that transfers share. Configure ties an easy
 * handle to a ReceivedBytes, whose OnData collects the body while the transfer runs. ErrorOf reads
 * the same object afterwards to tell a body over the limit from other failures.
 */
#include "engine/web/CurlTransfer.h"

#include <mutex>

namespace engine::curl_transfer
{
namespace
{
const char* const USER_AGENT = "spindle-rush/0.1";
// Redirects may only lead to other web addresses: a server must not point us at a local file.
const char* const PROTOCOLS = "http,https,file";
const char* const REDIRECT_PROTOCOLS = "http,https";
} // namespace

void StartCurl()
{
    static std::once_flag curlReady;
    std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// With a limit of 10 and 8 bytes held, a block of 3 is refused whole and bytes stays at 8, while a
// block of 2 still fits.
std::size_t ReceivedBytes::OnData(char* data, std::size_t size, std::size_t count, void* self)
{
    auto& received = *static_cast<ReceivedBytes*>(self);
    const std::size_t length = size * count;
    if (received.bytes.size() + length > received.limit)
    {
        received.overLimit = true;
        return 0; // anything but length stops the transfer
    }
    received.bytes.insert(received.bytes.end(), data, data + length);
    return length;
}

// Curl copies the strings but keeps plain pointers to errorText and received, so both must stay in
// place until the transfer ends.
void Configure(CURL* easy, const std::string& url, const WebRequestOptions& options, ReceivedBytes& received,
               char* errorText)
{
    received.limit = options.maxResponseBytes;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, USER_AGENT);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, REDIRECT_PROTOCOLS);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, options.maxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, options.connectTimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, options.overallTimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, options.lowSpeedBytesPerSecond);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, options.lowSpeedSeconds);
    // A declared length over the limit fails before any body is read; the write callback covers the rest.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxResponseBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &ReceivedBytes::OnData);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &received);
}

// Exceeding the limit and cancelling both surface as generic curl errors, so they are tested
// before result to give the clearer text.
std::string ErrorOf(CURLcode result, long status, const ReceivedBytes& received, const char* errorText, bool cancelled)
{
    if (received.overLimit || result == CURLE_FILESIZE_EXCEEDED)
        return "Response larger than the limit of " + std::to_string(received.limit) + " bytes";
    if (cancelled) return "Request cancelled";
    // Curl does not fill the buffer for every failure; an empty one falls back to the general text
    // for the code.
    if (result != CURLE_OK) return errorText[0] ? errorText : curl_easy_strerror(result);
    // Curl reports a 404 as CURLE_OK with these options, so the status is judged here; the 0 of a
    // file address passes.
    if (status >= 400) return "HTTP " + std::to_string(status);
    return {};
}

} // namespace engine::curl_transfer
