#pragma once

#include "foundation/SingletonMono.h"

#include <deque>
#include <functional>
#include <mutex>

namespace Nuvari::Utils
{

/// Runs work handed over from other threads (answers of outside services) on the main thread. Any thread
/// may queue an action; the component drains the queue once per frame, and actions queued while it drains
/// run in the same frame. It keeps its object across scene loads from creation on.
class DoOnMainThread : public SingletonMono<DoOnMainThread>
{
public:
    using Action = std::function<void()>;

    /// Does nothing: `DoOnMainThread::Instance()->Initial()` makes the component exist early.
    void Initial() {}

    /// Appends action to the queue. Callable from any thread.
    static void QueueOnMainThread(Action action);

protected:
    void Awake() override;
    void Update() override;

private:
    struct TaskQueue
    {
        std::mutex lock;
        std::deque<Action> actions;
    };
    /// Made on first use, shared by every frame and thread.
    static TaskQueue& tasks();
};

} // namespace Nuvari::Utils
