#pragma once

#include <functional>
#include <utility>
#include <vector>

/// A static notification that components listen to while they are enabled: handlers are told apart by
/// their owner. Main thread.
template <class... Args> class ServiceEvent
{
public:
    using Handler = std::function<void(Args...)>;

    void Add(const void* owner, Handler handler) { m_handlers.emplace_back(owner, std::move(handler)); }
    void Remove(const void* owner)
    {
        std::erase_if(m_handlers, [owner](const auto& entry) { return entry.first == owner; });
    }
    /// Calls every handler; one may add or remove handlers meanwhile.
    void Invoke(Args... args) const
    {
        const auto handlers = m_handlers;
        for (const auto& [owner, handler] : handlers) handler(args...);
    }

private:
    std::vector<std::pair<const void*, Handler>> m_handlers;
};
