#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine
{
/// The process-wide state of one module, in one place. A module holds here what would otherwise be a
/// function-local static: each value is made on first use and lives as long as the process, and Reset puts
/// every value back to how the process made it, the last made first. Tests restore a whole module with one
/// call, and a value added later is restored with the rest without anyone listing it.
///
/// Hold and OnReset may be called from any thread; Reset is for tests, on the main thread, with no other
/// thread using the module.
class ProcessState
{
    template <class T> struct MadeByDefault
    {
        T operator()() const { return T(); }
    };

public:
    ProcessState() = default;
    ProcessState(const ProcessState&) = delete;
    ProcessState& operator=(const ProcessState&) = delete;

    /// A value held here, made by make() now and again on each Reset; the reference stays valid. Bind it
    /// once: `static Value& value = ModuleState().Hold<Value>();`. A value made by default may be one that
    /// can be neither copied nor moved (it may hold a mutex).
    template <class T, class Maker = MadeByDefault<T>> T& Hold(Maker make = {})
    {
        auto holder = std::make_shared<std::optional<T>>();
        Emplace(*holder, make);
        Add([holder, make] {
            holder->reset();
            Emplace(*holder, make);
        });
        return **holder;
    }

    /// What a value held elsewhere needs to go back to how the process started (a worker drained, a file
    /// lock let go); runs on Reset in the same order as the values.
    void OnReset(std::function<void()> reset) { Add(std::move(reset)); }

    /// Everything back to how the process made it, the last made first.
    void Reset()
    {
        std::vector<std::function<void()>> resets;
        {
            std::lock_guard guard(m_lock);
            resets = m_resets;
        }
        for (auto it = resets.rbegin(); it != resets.rend(); ++it) (*it)();
    }

private:
    template <class T, class Maker> static void Emplace(std::optional<T>& holder, const Maker& make)
    {
        if constexpr (std::is_same_v<Maker, MadeByDefault<T>>)
            holder.emplace();
        else
            holder.emplace(make());
    }

    void Add(std::function<void()> reset)
    {
        std::lock_guard guard(m_lock);
        m_resets.push_back(std::move(reset));
    }

    std::mutex m_lock;
    std::vector<std::function<void()>> m_resets;
};
} // namespace engine
