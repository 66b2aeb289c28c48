#include "engine/core/CoroutineScheduler.h"

#include "engine/core/Component.h"
#include "engine/core/Time.h"

#include <cassert>

namespace engine
{

CoroutineScheduler::~CoroutineScheduler()
{
    for (std::uint32_t i = 0; i < m_slots.size(); ++i)
        if (m_slots[i].inUse) Release(i);
}

CoroutineHandle CoroutineScheduler::Start(Component& owner, Coroutine routine)
{
    Coroutine::Handle frame = routine.Release();
    if (!frame || frame.done()) return {};

    std::uint32_t index;
    if (!m_freeSlots.empty())
    {
        index = m_freeSlots.back();
        m_freeSlots.pop_back();
    }
    else
    {
        index = static_cast<std::uint32_t>(m_slots.size());
        m_slots.emplace_back();
    }
    Slot& slot = m_slots[index];
    slot.root = frame;
    slot.leaf = frame;
    slot.owner = &owner;
    slot.inUse = true;
    slot.executing = false;
    slot.stopRequested = false;
    slot.finished = false;
    slot.wait = Wait::None;
    frame.promise().m_routine = index;

    // Link at the front of the owner's list.
    slot.ownerPrev = NONE;
    slot.ownerNext = owner.m_firstRoutine;
    if (slot.ownerNext != NONE) m_slots[slot.ownerNext].ownerPrev = index;
    owner.m_firstRoutine = index;

    slot.activeIndex = static_cast<std::uint32_t>(m_active.size());
    m_active.push_back(index);
    ++m_running;

    const CoroutineHandle handle(index, slot.generation);
    Resume(index);
    return handle;
}

bool CoroutineScheduler::IsRunning(CoroutineHandle handle) const
{
    if (handle.m_slot >= m_slots.size()) return false;
    const Slot& slot = m_slots[handle.m_slot];
    return slot.inUse && slot.generation == handle.m_generation && !slot.stopRequested;
}

void CoroutineScheduler::Stop(Component& owner, CoroutineHandle handle)
{
    if (!IsRunning(handle)) return;
    Slot& slot = m_slots[handle.m_slot];
    if (slot.owner != &owner) return; // only the component that started a routine may stop it
    if (slot.executing)
    {
        // It is running this very moment (it stopped itself, or something it called did): it ends at
        // its next wait, since its frame cannot be destroyed while it executes.
        slot.stopRequested = true;
        Unlink(slot);
        return;
    }
    Release(handle.m_slot);
}

void CoroutineScheduler::StopAll(Component& owner)
{
    while (owner.m_firstRoutine != NONE)
    {
        const std::uint32_t index = owner.m_firstRoutine;
        Slot& slot = m_slots[index];
        if (slot.executing)
        {
            slot.stopRequested = true;
            Unlink(slot);
        }
        else
        {
            Release(index);
        }
    }
}

void CoroutineScheduler::Unlink(Slot& slot)
{
    if (!slot.owner) return;
    if (slot.ownerPrev != NONE)
        m_slots[slot.ownerPrev].ownerNext = slot.ownerNext;
    else
        slot.owner->m_firstRoutine = slot.ownerNext;
    if (slot.ownerNext != NONE) m_slots[slot.ownerNext].ownerPrev = slot.ownerPrev;
    slot.owner = nullptr;
    slot.ownerPrev = slot.ownerNext = NONE;
}

void CoroutineScheduler::Release(std::uint32_t index)
{
    Slot& slot = m_slots[index];
    Unlink(slot);
    const std::coroutine_handle<> root = slot.root;
    slot.root = slot.leaf = {};
    slot.inUse = false;
    slot.wait = Wait::None;
    slot.check = nullptr;
    slot.context = nullptr;
    if (++slot.generation == 0) slot.generation = 1;
    m_active[slot.activeIndex] = NONE;
    slot.activeIndex = NONE;
    ++m_holes;
    --m_running;
    m_endedInPass = true;
    m_freeSlots.push_back(index);
    // Last, as the frame's locals may run code of their own when they are destroyed.
    if (root) root.destroy();
    if (m_passDepth == 0) CompactActive();
}

void CoroutineScheduler::CompactActive()
{
    if (m_holes == 0) return;
    std::size_t out = 0;
    for (std::size_t i = 0; i < m_active.size(); ++i)
    {
        const std::uint32_t index = m_active[i];
        if (index == NONE) continue;
        m_slots[index].activeIndex = static_cast<std::uint32_t>(out);
        m_active[out++] = index;
    }
    m_active.resize(out);
    m_holes = 0;
}

void CoroutineScheduler::Resume(std::uint32_t index)
{
    ++m_passDepth;
    {
        Slot& slot = m_slots[index];
        slot.wait = Wait::None;
        slot.executing = true;
        const std::coroutine_handle<> leaf = slot.leaf;
        leaf.resume(); // may start or stop routines and grow m_slots: look the slot up again below
    }
    Slot& slot = m_slots[index];
    slot.executing = false;
    --m_passDepth;
    if (slot.finished || slot.stopRequested) Release(index);
}

namespace
{
// Waits are given in float seconds that a frame step cannot hit exactly (0.2 s after 0.1 s steps); a margin
// far below one frame keeps "wait 0.2 s" meaning the frame that reaches 0.2 s.
constexpr double WAKE_EPSILON = 1e-6;
} // namespace

bool CoroutineScheduler::IsDue(const Slot& slot, std::uint64_t frame, double time, double realtime) const
{
    if (slot.executing || slot.waitFrame >= frame) return false; // every wait lasts into a later frame
    switch (slot.wait)
    {
    case Wait::NextFrame: return true;
    case Wait::Seconds: return time + WAKE_EPSILON >= slot.wakeTime;
    case Wait::Realtime: return realtime + WAKE_EPSILON >= slot.wakeTime;
    case Wait::Predicate: return slot.check(slot.context);
    case Wait::Routine: return !IsRunning(slot.awaited);
    case Wait::EndOfFrame:
    case Wait::None: return false;
    }
    return false;
}

void CoroutineScheduler::ResumeAfterUpdate()
{
    const std::uint64_t frame = Time::frameCount();
    const double time = Time::timeAsDouble();
    const double realtime = Time::realtimeSinceStartup();
    ++m_passDepth;
    m_endedInPass = false;
    // Routines started during the pass already ran up to their first wait; they are not visited.
    const std::size_t count = m_active.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        const std::uint32_t index = m_active[i];
        if (index == NONE) continue;
        // A predicate may run code that stops this very routine: look again before resuming.
        if (IsDue(m_slots[index], frame, time, realtime) && m_active[i] == index) Resume(index);
    }
    // A routine that waits for another one continues in the pass in which that one ended, whichever of
    // the two was started first.
    while (m_endedInPass)
    {
        m_endedInPass = false;
        for (std::size_t i = 0; i < count; ++i)
        {
            const std::uint32_t index = m_active[i];
            if (index == NONE || m_slots[index].wait != Wait::Routine) continue;
            if (IsDue(m_slots[index], frame, time, realtime)) Resume(index);
        }
    }
    --m_passDepth;
    CompactActive();
}

void CoroutineScheduler::ResumeEndOfFrame()
{
    ++m_passDepth;
    const std::size_t count = m_active.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        const std::uint32_t index = m_active[i];
        if (index == NONE) continue;
        const Slot& slot = m_slots[index];
        if (slot.wait == Wait::EndOfFrame && !slot.executing) Resume(index);
    }
    --m_passDepth;
    CompactActive();
}

void CoroutineScheduler::SetWait(std::uint32_t routine, Wait wait)
{
    assert(routine < m_slots.size() && m_slots[routine].inUse);
    Slot& slot = m_slots[routine];
    slot.wait = wait;
    slot.waitFrame = Time::frameCount();
}

void CoroutineScheduler::WaitSeconds(std::uint32_t routine, double seconds, bool realtime)
{
    SetWait(routine, realtime ? Wait::Realtime : Wait::Seconds);
    m_slots[routine].wakeTime = (realtime ? Time::realtimeSinceStartup() : Time::timeAsDouble()) + seconds;
}

void CoroutineScheduler::WaitNextFrame(std::uint32_t routine)
{
    SetWait(routine, Wait::NextFrame);
}

void CoroutineScheduler::WaitEndOfFrame(std::uint32_t routine)
{
    SetWait(routine, Wait::EndOfFrame);
}

void CoroutineScheduler::WaitPredicate(std::uint32_t routine, bool (*check)(void*), void* context)
{
    SetWait(routine, Wait::Predicate);
    m_slots[routine].check = check;
    m_slots[routine].context = context;
}

void CoroutineScheduler::WaitRoutine(std::uint32_t routine, CoroutineHandle awaited)
{
    SetWait(routine, Wait::Routine);
    m_slots[routine].awaited = awaited;
}

std::coroutine_handle<> CoroutineScheduler::Nest(std::uint32_t routine, Coroutine::Handle child,
                                                 std::coroutine_handle<> parent)
{
    child.promise().m_routine = routine;
    child.promise().m_continuation = parent;
    m_slots[routine].leaf = child;
    return child;
}

std::coroutine_handle<> CoroutineScheduler::Finish(std::uint32_t routine, std::coroutine_handle<> continuation)
{
    Slot& slot = m_slots[routine];
    if (continuation && !slot.finished)
    {
        slot.leaf = continuation;
        return continuation;
    }
    slot.finished = true; // the outermost frame returned, or a nested one failed: the routine is over
    return std::noop_coroutine();
}

void CoroutineScheduler::Fail(std::uint32_t routine)
{
    m_slots[routine].finished = true;
}

} // namespace engine
