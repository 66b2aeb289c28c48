#pragma once

#include "engine/core/Coroutine.h"

#include <coroutine>
#include <cstdint>
#include <vector>

namespace engine
{

class Component;

/// Runs the routines of all components. Each routine has a slot; a slot's generation changes when it is
/// freed, so a CoroutineHandle to a finished routine stops matching. Main thread only.
class CoroutineScheduler
{
public:
    static constexpr std::uint32_t NONE = UINT32_MAX;

    CoroutineScheduler() = default;
    CoroutineScheduler(const CoroutineScheduler&) = delete;
    CoroutineScheduler& operator=(const CoroutineScheduler&) = delete;
    ~CoroutineScheduler();

    /// Takes the routine over and runs it at once up to its first wait.
    CoroutineHandle Start(Component& owner, Coroutine routine);
    /// Stops one routine of `owner`; a routine that is running right now stops at its next wait.
    void Stop(Component& owner, CoroutineHandle handle);
    void StopAll(Component& owner);
    bool IsRunning(CoroutineHandle handle) const;

    /// Resumes every routine whose wait is over (all kinds except end of frame), once each.
    void ResumeAfterUpdate();
    /// Resumes the routines waiting for the end of the frame.
    void ResumeEndOfFrame();
    /// Routines alive now (benchmarks and tests).
    std::size_t RunningCount() const { return m_running; }

    // Called by the awaitables of a suspending routine.
    void WaitSeconds(std::uint32_t routine, double seconds, bool realtime);
    void WaitNextFrame(std::uint32_t routine);
    void WaitEndOfFrame(std::uint32_t routine);
    void WaitPredicate(std::uint32_t routine, bool (*check)(void*), void* context);
    void WaitRoutine(std::uint32_t routine, CoroutineHandle awaited);
    std::coroutine_handle<> Nest(std::uint32_t routine, Coroutine::Handle child, std::coroutine_handle<> parent);
    std::coroutine_handle<> Finish(std::uint32_t routine, std::coroutine_handle<> continuation);
    void Fail(std::uint32_t routine);

private:
    enum class Wait : std::uint8_t
    {
        None,
        Seconds,
        Realtime,
        NextFrame,
        EndOfFrame,
        Predicate,
        Routine
    };

    struct Slot
    {
        std::coroutine_handle<> root; // owned: destroying it destroys every nested frame
        std::coroutine_handle<> leaf; // the innermost frame, the one to resume
        Component* owner = nullptr;
        std::uint32_t generation = 1;
        std::uint32_t ownerPrev = NONE;
        std::uint32_t ownerNext = NONE;
        std::uint32_t activeIndex = NONE;
        Wait wait = Wait::None;
        bool inUse = false;
        bool executing = false;
        bool stopRequested = false;
        bool finished = false;
        std::uint64_t waitFrame = 0; // the frame in which the wait began
        double wakeTime = 0.0;
        bool (*check)(void*) = nullptr;
        void* context = nullptr;
        CoroutineHandle awaited;
    };

    bool IsDue(const Slot& slot, std::uint64_t frame, double time, double realtime) const;
    void Resume(std::uint32_t index);
    void SetWait(std::uint32_t routine, Wait wait);
    void Release(std::uint32_t index);
    void Unlink(Slot& slot);
    void CompactActive();

    std::vector<Slot> m_slots;
    std::vector<std::uint32_t> m_freeSlots;
    std::vector<std::uint32_t> m_active; // slots of live routines in start order; NONE marks a hole
    std::size_t m_holes = 0;
    std::size_t m_running = 0;
    int m_passDepth = 0;
    bool m_endedInPass = false; // a routine ended during the current pass
};

} // namespace engine
