/*
 * Prepares imported songs one at a time on a worker thread: Enqueue adds a job and returns its
 * progress, Work runs PrepareSong on it, and TakeFinished empties the results. One mutex guards
 * jobs, results and the stop flag; it is released during PrepareSong, so callers need not wait for
 * a song.
 */
#include "mymusic/ImportQueue.h"

namespace mymusic
{

ImportQueue::ImportQueue(std::string dataFolder) : m_dataFolder(std::move(dataFolder)), m_worker([this] { Work(); }) {}

// Waiting jobs are dropped, but join still waits for a song already being prepared.
ImportQueue::~ImportQueue()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
        m_jobs.clear();
    }
    m_wake.notify_all();
    m_worker.join();
}

std::shared_ptr<const ImportProgress> ImportQueue::Enqueue(const std::string& path, MyMusicStore known)
{
    auto progress = std::make_shared<ImportProgress>(0.0f);
    {
        const std::lock_guard lock(m_mutex);
        m_jobs.push_back({path, std::move(known), progress});
    }
    m_wake.notify_one();
    return progress;
}

std::vector<ImportQueue::Finished> ImportQueue::TakeFinished()
{
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_finished, {});
}

void ImportQueue::Work()
{
    for (;;)
    {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
            if (m_stop) return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        auto prepared = PrepareSong(job.path, m_dataFolder, job.known, job.progress.get());
        const std::lock_guard lock(m_mutex);
        m_finished.push_back({job.path, std::move(prepared)});
    }
}

} // namespace mymusic
