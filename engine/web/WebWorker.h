#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine
{

struct WebTransfer;

/// One thread that runs every transfer on one libcurl multi handle. Transfers are handed in with
/// Start and report back through their WebTransfer; nothing here runs on the main thread.
class WebWorker
{
public:
    WebWorker();
    /// Cancels what still runs and joins the thread.
    ~WebWorker();
    WebWorker(const WebWorker&) = delete;
    WebWorker& operator=(const WebWorker&) = delete;

    void Start(std::shared_ptr<WebTransfer> transfer);
    /// Wakes the thread so that a transfer whose cancelRequested is set stops at once.
    void Wake();
    /// Blocks until some transfer finishes or timeout passes; true when one finished.
    bool WaitForFinished(std::chrono::milliseconds timeout);
    /// As WaitForFinished, but returns false at once when no transfer is running (or the last one has
    /// just ended), so a loop that waits for its transfers costs nothing while there are none.
    bool WaitForRunningToFinish(std::chrono::milliseconds timeout);
    /// Transfers handed in and not yet finished.
    std::size_t Running() const { return m_running.load(); }

private:
    struct Active;
    void Run();
    void Begin(std::shared_ptr<WebTransfer> transfer);
    void Finish(Active& active, int curlResult);

    void* m_multi = nullptr; // CURLM*, kept out of this header
    std::mutex m_mutex;
    std::condition_variable m_finishedSignal;
    std::condition_variable m_wakeSignal;
    std::vector<std::shared_ptr<WebTransfer>> m_incoming;
    std::uint64_t m_finishedCount = 0;
    std::atomic<std::size_t> m_running = 0;
    bool m_stop = false;
    // Touched by the worker thread only.
    std::vector<std::unique_ptr<Active>> m_active;
    std::thread m_thread;
};

} // namespace engine
