#include "engine/web/WebWorker.h"

#include "engine/log/EngineLog.h"
#include "engine/web/CurlTransfer.h"
#include "engine/web/WebTransfer.h"

#include <algorithm>
#include <curl/curl.h>
#include <mutex>

namespace engine
{
namespace
{
// How long the thread sleeps between checks while transfers run; a request released by its owner wakes
// it at once, one merely dropped is noticed at the next check.
const int POLL_MS = 100;
// With nothing to do it only waits for new work or the end, both of which wake it.
const int IDLE_MS = 10000;

// A response of unknown length has no end to measure against: progress grows with the bytes received
// and stays below 0.95, so it still moves while data arrives.
float ProgressOf(curl_off_t total, curl_off_t now)
{
    if (total > 0) return std::min(0.999f, static_cast<float>(now) / static_cast<float>(total));
    const double received = static_cast<double>(now);
    return static_cast<float>(0.95 * received / (received + 1024.0 * 1024.0));
}

CURLM* Multi(void* handle)
{
    return static_cast<CURLM*>(handle);
}
} // namespace

struct WebWorker::Active
{
    std::shared_ptr<WebTransfer> transfer;
    CURL* easy = nullptr;
    curl_transfer::ReceivedBytes received;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Active()
    {
        if (easy) curl_easy_cleanup(easy);
    }

    static int OnProgress(void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t)
    {
        auto& transfer = *static_cast<Active*>(self)->transfer;
        if (transfer.cancelRequested.load()) return 1;
        transfer.progress.store(ProgressOf(total, now));
        return 0;
    }
};

WebWorker::WebWorker()
{
    curl_transfer::StartCurl();
    m_multi = curl_multi_init();
    if (!m_multi) EngineLog::Error("Cannot start libcurl: web requests will fail");
    m_thread = std::thread([this] { Run(); });
}

WebWorker::~WebWorker()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    Wake();
    m_thread.join();
    if (m_multi) curl_multi_cleanup(Multi(m_multi));
}

void WebWorker::Start(std::shared_ptr<WebTransfer> transfer)
{
    ++m_running;
    {
        std::lock_guard lock(m_mutex);
        m_incoming.push_back(std::move(transfer));
    }
    Wake();
}

void WebWorker::Wake()
{
    m_wakeSignal.notify_all();
    if (m_multi) curl_multi_wakeup(Multi(m_multi));
}

bool WebWorker::WaitForFinished(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    const std::uint64_t seen = m_finishedCount;
    return m_finishedSignal.wait_for(lock, timeout, [&] { return m_finishedCount != seen; });
}

bool WebWorker::WaitForRunningToFinish(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    const std::uint64_t seen = m_finishedCount;
    // Finish lowers the count under this lock, so a transfer cannot end unseen between the check and the wait.
    if (m_running.load() == 0) return false;
    return m_finishedSignal.wait_for(lock, timeout, [&] { return m_finishedCount != seen; });
}

void WebWorker::Run()
{
    for (;;)
    {
        std::vector<std::shared_ptr<WebTransfer>> incoming;
        bool stop = false;
        {
            std::lock_guard lock(m_mutex);
            stop = m_stop;
            incoming.swap(m_incoming);
        }
        for (auto& transfer : incoming)
        {
            if (stop) transfer->cancelRequested = true;
            Begin(std::move(transfer));
        }
        // Cancelled transfers stop here at once, without waiting for curl to call back.
        for (std::size_t i = m_active.size(); i-- > 0;)
        {
            if (stop) m_active[i]->transfer->cancelRequested = true;
            if (m_active[i]->transfer->cancelRequested) Finish(*m_active[i], CURLE_ABORTED_BY_CALLBACK);
        }
        if (stop) return;

        int running = 0;
        if (m_multi) curl_multi_perform(Multi(m_multi), &running);
        int left = 0;
        while (CURLMsg* message = m_multi ? curl_multi_info_read(Multi(m_multi), &left) : nullptr)
        {
            if (message->msg != CURLMSG_DONE) continue;
            char* active = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &active);
            if (active) Finish(*reinterpret_cast<Active*>(active), message->data.result);
        }
        if (curl_multi_poll(Multi(m_multi), nullptr, 0, m_active.empty() ? IDLE_MS : POLL_MS, nullptr) != CURLM_OK)
        {
            // Without a working multi handle, wait here instead of spinning.
            std::unique_lock lock(m_mutex);
            m_wakeSignal.wait_for(lock, std::chrono::milliseconds(POLL_MS),
                                  [&] { return m_stop || !m_incoming.empty(); });
        }
    }
}

void WebWorker::Begin(std::shared_ptr<WebTransfer> transfer)
{
    auto active = std::make_unique<Active>();
    active->transfer = std::move(transfer);
    const WebTransfer& t = *active->transfer;
    CURL* easy = m_multi ? curl_easy_init() : nullptr;
    active->easy = easy;
    m_active.push_back(std::move(active));
    Active& added = *m_active.back();
    if (!easy)
    {
        Finish(added, CURLE_FAILED_INIT);
        return;
    }
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &added);
    curl_transfer::Configure(easy, t.url, t.options, added.received, added.errorText);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Active::OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &added);
    if (curl_multi_add_handle(Multi(m_multi), easy) != CURLM_OK) Finish(added, CURLE_FAILED_INIT);
}

void WebWorker::Finish(Active& active, int curlResult)
{
    // Holds the transfer past the end of active, which may have been its last owner.
    const std::shared_ptr<WebTransfer> held = active.transfer;
    WebTransfer& transfer = *held;
    const auto result = static_cast<CURLcode>(curlResult);
    long code = 0;
    if (active.easy) curl_easy_getinfo(active.easy, CURLINFO_RESPONSE_CODE, &code);
    transfer.responseCode = code;
    const bool cancelled = transfer.cancelRequested;
    transfer.error = curl_transfer::ErrorOf(result, code, active.received, active.errorText, cancelled);
    // An HTTP error keeps the server's answer; a failed or cut-off transfer keeps nothing.
    if (transfer.error.empty() || (result == CURLE_OK && !active.received.overLimit && !cancelled))
        transfer.bytes = std::move(active.received.bytes);

    if (active.easy) curl_multi_remove_handle(Multi(m_multi), active.easy);
    auto found = std::find_if(m_active.begin(), m_active.end(), [&](const auto& a) { return a.get() == &active; });
    std::unique_ptr<Active> done = std::move(*found);
    m_active.erase(found);
    done.reset();

    std::lock_guard lock(m_mutex);
    --m_running;
    transfer.finished.store(true, std::memory_order_release);
    ++m_finishedCount;
    m_finishedSignal.notify_all();
}

} // namespace engine
