/*
 * Connects co_await and the end of a routine to the World's scheduler, and supplies the memory for
 * routine frames. Each awaiter passes on the slot number kept in the waiting routine's promise,
 * along with what it waits for.
 */
#include "engine/core/Coroutine.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/ExceptionText.h"
#include "engine/core/World.h"
#include "engine/log/EngineLog.h"

#include <array>
#include <new>
#include <string>

namespace engine
{
namespace
{
CoroutineScheduler& Scheduler()
{
    return World::Get().Routines();
}

// Routine frames are recycled by size class, so starting the same kind of routine again (a throw per
// enemy, a timer per page) does not go to the general allocator. Main thread only, like routines.
constexpr std::size_t FRAME_GRAIN = 64;
constexpr std::size_t FRAME_CLASSES = 64; // frames up to 4 KiB are recycled

struct FreeFrame
{
    FreeFrame* next;
};
std::array<FreeFrame*, FRAME_CLASSES> g_freeFrames{};

// Rounds up to whole grains: 64 bytes give class 1, and 65 give class 2, a block of 128.
std::size_t FrameClass(std::size_t size)
{
    return (size + FRAME_GRAIN - 1) / FRAME_GRAIN;
}
} // namespace

void* Coroutine::promise_type::operator new(std::size_t size)
{
    const std::size_t sizeClass = FrameClass(size);
    // Class 63, at most 4032 bytes, is the largest taken from the lists. operator delete must make
    // the same test, or a block would end up in the wrong place.
    if (sizeClass >= FRAME_CLASSES) return ::operator new(size);
    if (FreeFrame* frame = g_freeFrames[sizeClass])
    {
        g_freeFrames[sizeClass] = frame->next;
        return frame;
    }
    // Allocates the full class size rather than `size`, because the block may later serve a larger
    // frame of the same class.
    return ::operator new(sizeClass* FRAME_GRAIN);
}

void Coroutine::promise_type::operator delete(void* frame, std::size_t size) noexcept
{
    const std::size_t sizeClass = FrameClass(size);
    if (sizeClass >= FRAME_CLASSES)
    {
        ::operator delete(frame);
        return;
    }
    // The dead frame's own memory holds the list link, so keeping it needs no further allocation.
    // The last block freed is the first reused.
    auto* node = static_cast<FreeFrame*>(frame);
    node->next = g_freeFrames[sizeClass];
    g_freeFrames[sizeClass] = node;
}

void Coroutine::promise_type::unhandled_exception() const noexcept
{
    EngineLog::Error("a routine ended with an exception: " + CurrentExceptionText());
    // A frame that was never given a slot has no routine to fail. Once this returns, the language
    // still takes the coroutine to its final suspend point, so Finish runs afterwards.
    if (m_routine != CoroutineScheduler::NONE) Scheduler().Fail(m_routine);
}

std::coroutine_handle<> Coroutine::FinalAwaiter::await_suspend(Handle finished) noexcept
{
    // The returned handle is resumed directly in place of the finished one, so long chains of
    // inline routines do not deepen the stack.
    const promise_type& promise = finished.promise();
    return Scheduler().Finish(promise.m_routine, promise.m_continuation);
}

std::coroutine_handle<> Coroutine::await_suspend(Handle parent) noexcept
{
    // The awaited routine gets its parent's slot, so both count as one routine to the scheduler.
    return Scheduler().Nest(parent.promise().m_routine, m_handle, parent);
}

bool CoroutineHandle::IsRunning() const
{
    World* world = World::Current();
    // Handles may outlive the World, in which case nothing is running.
    return world && world->Routines().IsRunning(*this);
}

void CoroutineHandle::Suspend(std::uint32_t waitingRoutine) const
{
    Scheduler().WaitRoutine(waitingRoutine, *this);
}

void WaitForSeconds::await_suspend(Coroutine::Handle waiting) const
{
    Scheduler().WaitSeconds(waiting.promise().m_routine, seconds, false);
}

void WaitForSecondsRealtime::await_suspend(Coroutine::Handle waiting) const
{
    Scheduler().WaitSeconds(waiting.promise().m_routine, seconds, true);
}

void NextFrame::await_suspend(Coroutine::Handle waiting) const
{
    Scheduler().WaitNextFrame(waiting.promise().m_routine);
}

void WaitForEndOfFrame::await_suspend(Coroutine::Handle waiting) const
{
    Scheduler().WaitEndOfFrame(waiting.promise().m_routine);
}

void AsyncOperation::await_suspend(Coroutine::Handle waiting)
{
    // The scheduler is given a bare pointer to this operation, which must therefore stay alive and
    // in place until the wait ends.
    Scheduler().WaitPredicate(waiting.promise().m_routine, &AsyncOperation::IsDone, this);
}

namespace detail
{
void RoutineWaitPredicate(std::uint32_t routine, bool (*check)(void*), void* context)
{
    Scheduler().WaitPredicate(routine, check, context);
}
} // namespace detail

} // namespace engine
