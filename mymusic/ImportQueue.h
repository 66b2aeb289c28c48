#pragma once

#include "engine/core/Result.h"
#include "mymusic/SongImport.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace mymusic
{

/// Imports dropped files on a worker thread, one at a time, so frames never wait for an analysis: the
/// worker prepares each song (decoding, charting, its files in the data folder) and the main thread takes
/// the finished ones and adds them to the store (AddPreparedSong).
class ImportQueue
{
public:
    struct Finished
    {
        std::string path;
        engine::Result<ImportedSong> prepared;
    };

    explicit ImportQueue(std::string dataFolder);
    /// Waits for the song being prepared; the ones not begun are dropped.
    ~ImportQueue();
    ImportQueue(const ImportQueue&) = delete;
    ImportQueue& operator=(const ImportQueue&) = delete;

    /// Queues `path`; `known` is the store as it stands, to refuse a song already there early. The progress
    /// (0 to 1) may be read on any thread.
    std::shared_ptr<const ImportProgress> Enqueue(const std::string& path, MyMusicStore known);
    /// The songs prepared (or refused) since the last call, in the order queued.
    std::vector<Finished> TakeFinished();

private:
    struct Job
    {
        std::string path;
        MyMusicStore known;
        std::shared_ptr<ImportProgress> progress;
    };
    void Work();

    std::string m_dataFolder;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    std::vector<Finished> m_finished;
    bool m_stop = false;
    std::thread m_worker;
};

} // namespace mymusic
