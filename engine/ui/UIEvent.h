#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine::ui
{

/// A list of actions a widget runs (a button's click, a toggle's change). Actions added while it runs
/// wait for the next time; removed ones do not run. An action that destroys the widget (a click that
/// loads another scene at once) is the last to run.
template <class... Args> class UIEvent
{
public:
    using Action = std::function<void(Args...)>;

    UIEvent() = default;
    // A copy has its own life: it shares no liveness with the event it was copied from.
    UIEvent(const UIEvent& other) : m_actions(other.m_actions), m_lastId(other.m_lastId) {}
    UIEvent& operator=(const UIEvent& other)
    {
        if (this == &other) return *this;
        m_actions = other.m_actions;
        m_lastId = other.m_lastId;
        return *this;
    }
    ~UIEvent() { *m_alive = false; }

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
        const std::shared_ptr<bool> alive = m_alive;
        for (std::size_t i = 0; i < m_actions.size(); ++i)
        {
            if (m_actions[i].id > newest) continue;
            const Action action = m_actions[i].action; // the list may change inside
            action(args...);
            if (!*alive) return; // the event went with its widget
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
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace engine::ui
