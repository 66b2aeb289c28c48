#include "services/sdk/AnalyticsCollector.h"

#include "engine/storage/DataFolder.h"
#include "engine/web/WebAddress.h"
#include "engine/web/WebRequest.h"
#include "foundation/PlatformLog.h"
#include "services/ServicesProcessState.h"
#include "services/sdk/AnalyticsLog.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <thread>

namespace sdk
{
namespace
{
/// The lines not posted when the last session ended, one a line; taken up by the next start.
std::string OutboxPath()
{
    return engine::DataFolder::Get() + "/" + AnalyticsLog::FOLDER + "/" + AnalyticsCollector::OUTBOX_FILE;
}

class Worker
{
public:
    // Kept lines count as queued from now, not from the session that wrote them.
    Worker(std::string url, AnalyticsCollector::Options options, std::deque<std::string> kept, std::string outbox)
        : m_url(std::move(url)), m_options(options), m_outbox(std::move(outbox)), m_pending(std::move(kept)),
          m_firstQueued(std::chrono::steady_clock::now()), m_thread([this] { Run(); })
    {
    }
    ~Worker()
    {
        {
            std::lock_guard guard(m_lock);
            m_stopping = true;
        }
        m_wake.notify_all();
        m_thread.join();
        // Must follow the join, because KeepForNextStart reads m_pending without taking m_lock.
        KeepForNextStart();
    }

    void Add(const std::string& line)
    {
        {
            std::lock_guard guard(m_lock);
            if (m_pending.empty()) m_firstQueued = std::chrono::steady_clock::now();
            m_pending.push_back(line);
            if (m_pending.size() > AnalyticsCollector::MAX_PENDING)
            {
                m_pending.pop_front();
                ++m_dropped;
            }
        }
        m_wake.notify_all();
    }
    std::size_t Pending()
    {
        std::lock_guard guard(m_lock);
        return m_pending.size();
    }
    bool WaitUntilDelivered(std::chrono::milliseconds timeout)
    {
        std::unique_lock guard(m_lock);
        // The wait releases m_lock, so Run and Add go on meanwhile. An already empty queue returns
        // true at once.
        return m_delivered.wait_for(guard, timeout, [&] { return m_pending.empty(); });
    }

private:
    using Clock = std::chrono::steady_clock;

    void Run()
    {
        std::unique_lock guard(m_lock);
        auto retryDelay = m_options.firstRetry;
        auto notBefore = Clock::now();
        for (;;)
        {
            m_wake.wait_until(guard, NextPost(notBefore), [&] { return m_stopping || Due(notBefore); });
            if (m_pending.empty() && m_stopping) return;
            if (!Due(notBefore) && !m_stopping) continue;
            ReportDropped();
            const std::size_t count = std::min(m_pending.size(), m_options.batchLines);
            std::string body;
            for (std::size_t i = 0; i < count; ++i) body += m_pending[i];
            guard.unlock();
            const engine::Result<engine::WebReply> posted = Post(body);
            guard.lock();
            if (posted)
            {
                m_pending.erase(m_pending.begin(), m_pending.begin() + static_cast<std::ptrdiff_t>(count));
                if (m_failing) PlatformLog::Info("Analytics collector: reached again; posting the kept lines");
                m_failing = false;
                retryDelay = m_options.firstRetry;
                notBefore = Clock::now();
                if (m_pending.empty()) m_delivered.notify_all();
            }
            else
            {
                if (!m_failing)
                    PlatformLog::Warning("Analytics collector: post failed (" + posted.ErrorText() + "); " +
                                         std::to_string(m_pending.size()) + " lines kept for a later try");
                m_failing = true;
                if (m_stopping) return; // the one last try at the end failed; the lines stay in the logs
                notBefore = Clock::now() + retryDelay;
                retryDelay = std::min(retryDelay * 2, m_options.maxRetry);
            }
        }
    }

    /// A batch is due when it is full, or its first line waited long enough, or at the end; never
    /// before the pause after a failure.
    bool Due(Clock::time_point notBefore) const
    {
        if (m_pending.empty() || Clock::now() < notBefore) return false;
        return m_stopping || m_pending.size() >= m_options.batchLines ||
               Clock::now() >= m_firstQueued + m_options.flushAfter;
    }
    Clock::time_point NextPost(Clock::time_point notBefore) const
    {
        if (m_pending.empty()) return Clock::now() + std::chrono::hours(1);
        return std::max(notBefore, m_firstQueued + m_options.flushAfter);
    }
    void ReportDropped()
    {
        if (m_dropped == 0) return;
        PlatformLog::Warning("Analytics collector: " + std::to_string(m_dropped) +
                             " oldest lines were not posted; they are still in the local logs");
        // Cleared so that the next warning counts only the lines dropped since this one.
        m_dropped = 0;
    }

    /// Writes what is still pending to the outbox, whole or not at all (a temporary file renamed).
    void KeepForNextStart() const
    {
        if (m_pending.empty()) return;
        const std::string temporary = m_outbox + ".tmp";
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            for (const std::string& line : m_pending) out << line;
            // Flushing here brings a write error such as a full disk to light before the rename,
            // so a partial file never gets the outbox name.
            if (!out.flush())
            {
                PlatformLog::Error("Analytics collector: the lines not posted cannot be kept for the next start");
                return;
            }
        }
        std::error_code ec;
        std::filesystem::rename(temporary, m_outbox, ec);
    }

    /// One batch through the engine's web client, under its limits but for the collector's time-out.
    engine::Result<engine::WebReply> Post(const std::string& body) const
    {
        engine::WebRequestOptions limits;
        limits.overallTimeoutSeconds = m_options.timeoutSeconds;
        return engine::WebRequest::Post(m_url, body, "application/x-ndjson", limits);
    }

    // The const fields never change after construction, which lets Post read them while m_lock is
    // released.
    const std::string m_url;
    const AnalyticsCollector::Options m_options;
    const std::string m_outbox;
    std::mutex m_lock;
    std::condition_variable m_wake;
    std::condition_variable m_delivered;
    std::deque<std::string> m_pending;
    Clock::time_point m_firstQueued;
    std::size_t m_dropped = 0;
    bool m_failing = false;
    bool m_stopping = false;
    std::thread m_thread; // last: starts once the fields above exist
};

std::mutex& CollectorLock()
{
    static std::mutex lock;
    return lock;
}
std::unique_ptr<Worker>& Current()
{
    static std::unique_ptr<Worker>& worker = services::ModuleState().Hold<std::unique_ptr<Worker>>();
    return worker;
}
} // namespace

bool AnalyticsCollector::Start(const std::string& url, Options options)
{
    Stop();
    if (!engine::IsNetworkAddress(url))
    {
        PlatformLog::Error("Analytics collector: the address must start with http:// or https://; nothing is posted");
        return false;
    }
    // Lines a session before could not post go first.
    const std::string outbox = OutboxPath();
    std::deque<std::string> kept;
    {
        std::ifstream in(outbox, std::ios::binary);
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) kept.push_back(line + "\n");
    }
    std::error_code ec;
    std::filesystem::remove(outbox, ec);
    std::lock_guard guard(CollectorLock());
    Current() = std::make_unique<Worker>(url, options, std::move(kept), outbox);
    Worker* worker = Current().get();
    AnalyticsLog::SetObserver([worker](Sink, const std::string& line) { worker->Add(line); });
    return true;
}

void AnalyticsCollector::Stop()
{
    std::unique_ptr<Worker> worker;
    {
        std::lock_guard guard(CollectorLock());
        if (!Current()) return;
        // The observer holds a bare Worker pointer. SetObserver waits for the log's lock, under
        // which observers run, so after it returns no thread is still inside Add through the log.
        AnalyticsLog::SetObserver({});
        // Moved out under the lock but destroyed outside it, so IsRunning and Pending need not
        // wait for the last post; they already see no worker.
        worker = std::move(Current());
    }
    worker.reset(); // joins after the last try
}

bool AnalyticsCollector::IsRunning()
{
    std::lock_guard guard(CollectorLock());
    return Current() != nullptr;
}

std::size_t AnalyticsCollector::Pending()
{
    std::lock_guard guard(CollectorLock());
    return Current() ? Current()->Pending() : 0;
}

bool AnalyticsCollector::WaitUntilDelivered(std::chrono::milliseconds timeout)
{
    // Holding the lock keeps the worker alive during the wait; a Stop or Pending on another thread
    // blocks until it ends.
    std::lock_guard guard(CollectorLock());
    return !Current() || Current()->WaitUntilDelivered(timeout);
}

} // namespace sdk
