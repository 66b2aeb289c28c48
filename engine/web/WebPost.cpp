#include "engine/web/CurlTransfer.h"
#include "engine/web/WebAddress.h"
#include "engine/web/WebRequest.h"

#include <memory>

namespace engine
{

Result<WebReply> WebRequest::Post(const std::string& url, std::string_view body, const std::string& contentType,
                                  WebRequestOptions options)
{
    if (!IsNetworkAddress(url))
        return Fail("Unsupported address \"" + url + "\": only http:// and https:// addresses take a post");
    curl_transfer::StartCurl();
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), &curl_easy_cleanup);
    if (!easy) return Fail("Cannot start a libcurl transfer");
    const std::string header = "Content-Type: " + contentType;
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
        curl_slist_append(nullptr, header.c_str()), &curl_slist_free_all);
    curl_transfer::ReceivedBytes received;
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* h = easy.get();
    curl_transfer::Configure(h, url, options, received, errorText);
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(h, CURLOPT_POSTFIELDS, body.empty() ? "" : body.data());
    curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    // A redirected post goes on as a post: the body reaches whoever answers 2xx, or the post fails. (By
    // default curl would turn it into a GET, whose 2xx would pass for a delivered body.)
    curl_easy_setopt(h, CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_ALL));
    const CURLcode result = curl_easy_perform(h);
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    std::string error = curl_transfer::ErrorOf(result, status, received, errorText, false);
    if (error.empty() && (status < 200 || status > 299)) error = "HTTP " + std::to_string(status);
    if (!error.empty()) return Fail(std::move(error));
    return WebReply{status, std::move(received.bytes)};
}

} // namespace engine
