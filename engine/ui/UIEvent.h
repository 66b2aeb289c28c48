#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine::ui
{

/// A list of actions a widget runs (a button's click, a toggle's change). Actions added while it runs
/// wait for the next time; removed ones do not run.
template <class... Args> class UIEvent
{
public:
    using Action = std::function<void(Args...)>;

    /// Returns a handle for RemoveListener.
    std::uint32_t AddListener(Action action)
    {
        m_actions.push_back({++m_lastId, std::move(action)});
        return m_lastId;
    }
    void RemoveListener(std::uint32_t id)
    {
        std::erase_if(m_actions, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { m_actions.clear(); }
    std::size_t listenerCount() const { return m_actions.size(); }

    void Invoke(Args... args)
    {
        const std::uint32_t newest = m_lastId;
        for (std::size_t i = 0; i < m_actions.size(); ++i)
        {
            if (m_actions[i].id > newest) continue;
            const Action action = m_actions[i].action; // the list may change inside
            action(args...);
        }
    }

private:
    struct Entry
    {
        std::uint32_t id;
        Action action;
    };
    std::vector<Entry> m_actions;
    std::uint32_t m_lastId = 0;
};

} // namespace engine::ui
