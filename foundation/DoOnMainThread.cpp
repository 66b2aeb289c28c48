#include "foundation/DoOnMainThread.h"

#include "foundation/FoundationProcessState.h"
#include "foundation/PlatformLog.h"

#include <exception>
#include <string>

namespace Nuvari::Utils
{

DoOnMainThread::TaskQueue& DoOnMainThread::tasks()
{
    static TaskQueue& queue = foundation::ModuleState().Hold<TaskQueue>();
    return queue;
}

void DoOnMainThread::QueueOnMainThread(Action action)
{
    if (!action) return;
    TaskQueue& queue = tasks();
    std::lock_guard guard(queue.lock);
    queue.actions.push_back(std::move(action));
}

void DoOnMainThread::Awake()
{
    // At creation rather than at the first Start: a scene load in between would otherwise take the
    // drainer with it, and nothing would run the queue any more.
    engine::DontDestroyOnLoad(gameObject());
}

void DoOnMainThread::Update()
{
    TaskQueue& queue = tasks();
    for (;;)
    {
        Action action;
        {
            std::lock_guard guard(queue.lock);
            if (queue.actions.empty()) return;
            action = std::move(queue.actions.front());
            queue.actions.pop_front();
        }
        // The action runs outside the lock, so it may queue more work; one that throws is logged and the
        // rest of the queue still runs.
        try
        {
            action();
        }
        catch (const std::exception& e)
        {
            PlatformLog::Error(std::string("An action queued for the main thread failed: ") + e.what());
        }
        catch (...)
        {
            PlatformLog::Error("An action queued for the main thread failed");
        }
    }
}

} // namespace Nuvari::Utils
