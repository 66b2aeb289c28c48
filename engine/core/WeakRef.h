#pragma once

#include "engine/core/Object.h"

#include <cstdint>

namespace engine
{

/// A non-owning reference to a scene object that turns empty once the object is destroyed (at the end of
/// the frame in which `Destroy` was called). Keep one where you would keep a pointer across frames.
template <class T> class WeakRef
{
public:
    WeakRef() = default;
    WeakRef(T* object) // NOLINT: implicit on purpose, so `WeakRef<Enemy> e = enemy;` reads naturally
    {
        if (object)
        {
            const Object* base = object;
            m_slot = base->m_slot;
            m_generation = base->m_generation;
        }
    }

    /// The object, or nullptr once it has been destroyed.
    T* Get() const
    {
        if (m_slot >= detail::g_objectSlots.size()) return nullptr;
        const detail::ObjectSlot& slot = detail::g_objectSlots[m_slot];
        return slot.generation == m_generation ? static_cast<T*>(slot.object) : nullptr;
    }
    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    T* operator->() const { return Get(); }
    void Reset() { *this = WeakRef(); }

    bool operator==(const WeakRef& other) const = default;

private:
    std::uint32_t m_slot = UINT32_MAX;
    std::uint32_t m_generation = 0;
};

} // namespace engine
