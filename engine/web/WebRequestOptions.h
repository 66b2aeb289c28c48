#pragma once

#include <cstddef>

namespace engine
{

/// Limits of one web request. The defaults suit song downloads over a slow mobile connection.
struct WebRequestOptions
{
    long connectTimeoutSeconds = 15;
    /// The whole transfer, redirects included.
    long overallTimeoutSeconds = 600;
    /// A transfer slower than lowSpeedBytesPerSecond for lowSpeedSeconds counts as stalled and fails.
    long lowSpeedBytesPerSecond = 1;
    long lowSpeedSeconds = 30;
    long maxRedirects = 5;
    /// A larger response is cut off with an error.
    std::size_t maxResponseBytes = 200u * 1024u * 1024u;
};

} // namespace engine
