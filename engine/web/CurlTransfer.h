#pragma once

#include "engine/web/WebRequestOptions.h"

#include <cstdint>
#include <curl/curl.h>
#include <string>
#include <vector>

namespace engine
{

/// What every transfer of ours has in common, whether the web worker runs it beside others or a caller
/// waits for it (WebRequest::Post): one client, one set of limits. Inside engine/web only.
namespace curl_transfer
{

/// Starts libcurl once for the process, before the first transfer; any thread.
void StartCurl();

/// The body of one response as it arrives, cut off beyond the limit of the request's options.
struct ReceivedBytes
{
    std::size_t limit = 0;
    std::vector<std::uint8_t> bytes;
    bool overLimit = false;

    static std::size_t OnData(char* data, std::size_t size, std::size_t count, void* self);
};

/// Sets on easy what every transfer shares: the address, the limits of options, verified TLS, the
/// protocols (a redirect leads only to a web address), the user agent, errorText (CURL_ERROR_SIZE bytes)
/// as curl's error buffer and received as the sink of the body.
void Configure(CURL* easy, const std::string& url, const WebRequestOptions& options, ReceivedBytes& received,
               char* errorText);

/// Why an ended transfer failed ("HTTP 404", "Request cancelled", curl's message, ...); empty when it
/// worked, which a status below 400 counts as.
std::string ErrorOf(CURLcode result, long status, const ReceivedBytes& received, const char* errorText, bool cancelled);

} // namespace curl_transfer
} // namespace engine
