#pragma once

#include <chrono>
#include <functional>

namespace sdk
{

/// The one worker thread of the local SDK layers: their answers (the dependency check, fetch results)
/// arrive on it, as the outside SDKs answer on threads of their own. Jobs run one after another.
class SdkWorker
{
public:
    static void Post(std::function<void()> job);
    /// Blocks until no job is queued or running, or timeout passes; true when idle. Never call it from a
    /// job.
    static bool WaitIdle(std::chrono::milliseconds timeout);
    /// Whether the calling thread is the worker.
    static bool IsWorkerThread();
};

} // namespace sdk
