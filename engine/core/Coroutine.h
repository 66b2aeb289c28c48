#pragma once

#include <concepts>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

// Timed routines on C++20 coroutines. A routine is a function returning `engine::Coroutine`; a component
// starts it with `StartCoroutine(MyRoutine())` and owns it from then on: it dies with the component and
// stops when the component's object is deactivated. Inside a routine, co_await one of:
//   WaitForSeconds{s}          game time (scaled by Time::timeScale)
//   WaitForSecondsRealtime{s}  real time since start-up
//   NextFrame{}                the next frame, after every Update
//   WaitForEndOfFrame{}        the end of this frame, after rendering
//   WaitUntil{pred}, WaitWhile{pred}  checked once a frame, after every Update
//   OtherRoutine()             runs it inline as part of this routine and continues when it returns
//   handle                     a CoroutineHandle from StartCoroutine: continues when that routine ends
// Every wait except WaitForEndOfFrame lasts at least until the next frame, so WaitForSeconds{0} is one frame.
// Resuming never allocates; starting a routine takes its frame from a recycling pool.

namespace engine
{

/// Marks the types a routine may co_await; anything else is a compile error rather than a silent hang.
struct RoutineAwaitable
{
};

/// Awaits an awaitable that lives elsewhere (a named variable) without copying it.
template <class A> struct AwaitInPlace
{
    A* awaitable;
    bool await_ready() { return awaitable->await_ready(); }
    template <class Promise> decltype(auto) await_suspend(std::coroutine_handle<Promise> waiting)
    {
        return awaitable->await_suspend(waiting);
    }
    decltype(auto) await_resume() { return awaitable->await_resume(); }
};

/// Names a running routine: stop it through its owner, ask whether it still runs, or co_await it.
class CoroutineHandle : public RoutineAwaitable
{
public:
    CoroutineHandle() = default;
    /// False once the routine has returned or been stopped (also for an empty handle).
    bool IsRunning() const;
    bool operator==(const CoroutineHandle& other) const
    {
        return m_slot == other.m_slot && m_generation == other.m_generation;
    }

    bool await_ready() const { return !IsRunning(); }
    template <class Promise> void await_suspend(std::coroutine_handle<Promise> waiting) const
    {
        Suspend(waiting.promise().m_routine);
    }
    void await_resume() const {}

private:
    friend class CoroutineScheduler;
    CoroutineHandle(std::uint32_t slot, std::uint32_t generation) : m_slot(slot), m_generation(generation) {}
    void Suspend(std::uint32_t waitingRoutine) const;

    std::uint32_t m_slot = UINT32_MAX;
    std::uint32_t m_generation = 0;
};

/// The return type of a routine. Until it is started (or awaited by a running routine) it does nothing.
class [[nodiscard]] Coroutine : public RoutineAwaitable
{
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter
    {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type
    {
        std::coroutine_handle<> m_continuation; // the routine that awaits this one inline, if any
        std::uint32_t m_routine = UINT32_MAX;   // scheduler slot of the routine this frame belongs to

        Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        /// Logs the exception and ends the whole routine, like any failed routine.
        void unhandled_exception() const noexcept;

        /// A temporary awaitable moves into the frame; a named one is awaited in place through a pointer
        /// (g++ 12 would otherwise copy it, and an AsyncOperation's copy never sees the load finish).
        template <class A>
        requires std::derived_from<std::remove_cvref_t<A>, RoutineAwaitable>
        auto await_transform(A&& awaitable) const noexcept
        {
            if constexpr (std::is_lvalue_reference_v<A>)
                return AwaitInPlace<std::remove_reference_t<A>>{&awaitable};
            else
                return std::remove_cvref_t<A>(std::forward<A>(awaitable));
        }

        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };

    Coroutine(Coroutine&& other) noexcept : m_handle(std::exchange(other.m_handle, nullptr)) {}
    Coroutine& operator=(Coroutine&& other) noexcept
    {
        if (this != &other)
        {
            if (m_handle) m_handle.destroy();
            m_handle = std::exchange(other.m_handle, nullptr);
        }
        return *this;
    }
    ~Coroutine()
    {
        if (m_handle) m_handle.destroy();
    }

    // Awaiting a Coroutine runs it inline as part of the awaiting routine.
    bool await_ready() const noexcept { return !m_handle || m_handle.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    friend class CoroutineScheduler;
    explicit Coroutine(Handle handle) : m_handle(handle) {}
    Handle Release() { return std::exchange(m_handle, nullptr); }

    Handle m_handle;
};

/// Waits `seconds` of game time (scaled by Time::timeScale).
struct WaitForSeconds : RoutineAwaitable
{
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle waiting) const;
    void await_resume() const noexcept {}
};

/// Waits `seconds` of real time since start-up (unaffected by Time::timeScale).
struct WaitForSecondsRealtime : RoutineAwaitable
{
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle waiting) const;
    void await_resume() const noexcept {}
};

/// Waits for the next frame; resumes after that frame's Update calls.
struct NextFrame : RoutineAwaitable
{
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle waiting) const;
    void await_resume() const noexcept {}
};

/// Waits for the end of the current frame, after LateUpdate and rendering.
struct WaitForEndOfFrame : RoutineAwaitable
{
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle waiting) const;
    void await_resume() const noexcept {}
};

namespace detail
{
void RoutineWaitPredicate(std::uint32_t routine, bool (*check)(void*), void* context);
}

/// Checks `predicate` once a frame, after every Update, and resumes on the first frame it is `WHEN`.
/// The predicate lives inside the waiting routine's frame, so waiting allocates nothing.
template <class Predicate, bool WHEN> struct WaitForCondition : RoutineAwaitable
{
    explicit WaitForCondition(Predicate p) : predicate(std::move(p)) {}
    Predicate predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle waiting)
    {
        detail::RoutineWaitPredicate(waiting.promise().m_routine, &Check, this);
    }
    void await_resume() const noexcept {}

private:
    static bool Check(void* self)
    {
        return static_cast<bool>(static_cast<WaitForCondition*>(self)->predicate()) == WHEN;
    }
};

template <class Predicate> struct WaitUntil : WaitForCondition<Predicate, true>
{
    explicit WaitUntil(Predicate p) : WaitForCondition<Predicate, true>(std::move(p)) {}
};
template <class Predicate> WaitUntil(Predicate) -> WaitUntil<Predicate>;

template <class Predicate> struct WaitWhile : WaitForCondition<Predicate, false>
{
    explicit WaitWhile(Predicate p) : WaitForCondition<Predicate, false>(std::move(p)) {}
};
template <class Predicate> WaitWhile(Predicate) -> WaitWhile<Predicate>;

} // namespace engine
