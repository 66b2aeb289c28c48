/*
 * Runs posted jobs one at a time, in posting order, on a single background thread that starts at
 * first use and is joined when the program's statics are destroyed. Posting, running and waiting
 * for idle share one mutex and one condition variable.
 */
#include "services/sdk/SdkWorker.h"

#include "foundation/PlatformLog.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

namespace sdk
{
namespace
{
class Worker
{
public:
    Worker() : m_thread([this] { Run(); }) {}
    ~Worker()
    {
        {
            std::lock_guard guard(m_lock);
            m_stopping = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }

    void Post(std::function<void()> job)
    {
        {
            std::lock_guard guard(m_lock);
            m_jobs.push_back(std::move(job));
        }
        // WaitIdle sleeps on the same variable, so waking a single thread could miss the worker.
        m_changed.notify_all();
    }
    bool WaitIdle(std::chrono::milliseconds timeout)
    {
        std::unique_lock guard(m_lock);
        // Both tests are needed: a running job has already left the queue.
        return m_changed.wait_for(guard, timeout, [&] { return m_jobs.empty() && !m_running; });
    }
    bool IsWorkerThread() const { return std::this_thread::get_id() == m_thread.get_id(); }

private:
    void Run()
    {
        std::unique_lock guard(m_lock);
        for (;;)
        {
            m_changed.wait(guard, [&] { return m_stopping || !m_jobs.empty(); });
            // An empty queue here means the worker is stopping. Jobs still queued at that point
            // run first, so the destructor waits for them.
            if (m_jobs.empty()) return;
            std::function<void()> job = std::move(m_jobs.front());
            m_jobs.pop_front();
            m_running = true;
            // Released while the job runs, so the job itself and other threads can post more.
            guard.unlock();
            // An exception leaving the thread's function would end the program; a caught one is
            // logged and the next job runs.
            try
            {
                job();
            }
            catch (const std::exception& e)
            {
                PlatformLog::Error(std::string("An SDK answer failed: ") + e.what());
            }
            guard.lock();
            m_running = false;
            m_changed.notify_all();
        }
    }

    std::mutex m_lock;
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_jobs;
    bool m_running = false;
    bool m_stopping = false;
    std::thread m_thread; // last: starts once the fields above exist
};

Worker& TheWorker()
{
    static Worker worker;
    return worker;
}
} // namespace

void SdkWorker::Post(std::function<void()> job)
{
    TheWorker().Post(std::move(job));
}

bool SdkWorker::WaitIdle(std::chrono::milliseconds timeout)
{
    return TheWorker().WaitIdle(timeout);
}

bool SdkWorker::IsWorkerThread()
{
    return TheWorker().IsWorkerThread();
}

} // namespace sdk
