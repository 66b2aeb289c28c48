#pragma once

#include "engine/web/WebRequestOptions.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace engine
{

/// The state one transfer shares between the main thread's WebRequest and the worker thread.
/// The worker writes the result fields, then sets finished (release); the main thread reads them only
/// after seeing finished (acquire).
struct WebTransfer
{
    WebTransfer(std::string address, WebRequestOptions limits) : url(std::move(address)), options(limits) {}

    const std::string url;
    const WebRequestOptions options;
    std::atomic<float> progress = 0.0f;
    std::atomic<bool> cancelRequested = false;
    std::atomic<bool> finished = false;

    std::string error;
    std::vector<std::uint8_t> bytes;
    long responseCode = 0;
};

} // namespace engine
