#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <vector>

namespace engine
{

/// The components that get one per-frame call (Update or LateUpdate). Removing leaves a hole that the next
/// pass sweeps, so components may come and go while the list runs. Each component keeps its own position
/// in a field named by `INDEX`, so removing costs nothing to look up.
class DispatchList
{
public:
    explicit DispatchList(std::uint32_t Component::*index) : m_index(index) {}

    void Add(Component& c)
    {
        if (c.*m_index != Component::NONE) return;
        c.*m_index = static_cast<std::uint32_t>(m_items.size());
        m_items.push_back(&c);
    }

    void Remove(Component& c)
    {
        const std::uint32_t at = c.*m_index;
        if (at == Component::NONE) return;
        m_items[at] = nullptr;
        c.*m_index = Component::NONE;
        ++m_holes;
    }

    /// Calls `call` once for each component present when the pass starts and still present when its turn
    /// comes; components added during the pass wait for the next one.
    template <class Call> void Run(Call&& call)
    {
        const std::size_t count = m_items.size();
        for (std::size_t i = 0; i < count; ++i)
        {
            if (Component* c = m_items[i]) call(*c);
        }
        Compact();
    }

    std::size_t size() const { return m_items.size() - m_holes; }

private:
    void Compact()
    {
        if (m_holes == 0) return;
        std::size_t out = 0;
        for (Component* c : m_items)
        {
            if (!c) continue;
            c->*m_index = static_cast<std::uint32_t>(out);
            m_items[out++] = c;
        }
        m_items.resize(out);
        m_holes = 0;
    }

    std::uint32_t Component::*m_index;
    std::vector<Component*> m_items;
    std::size_t m_holes = 0;
};

} // namespace engine
