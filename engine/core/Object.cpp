#include "engine/core/Object.h"

namespace engine
{
namespace detail
{
std::vector<ObjectSlot> g_objectSlots;
} // namespace detail

namespace
{
// Freed slots are reused; their generation moves on so old references stop matching.
std::vector<std::uint32_t> g_freeSlots;
std::uint64_t g_nextInstanceId = 1;
} // namespace

Object::Object() : m_instanceId(g_nextInstanceId++)
{
    auto& slots = detail::g_objectSlots;
    if (!g_freeSlots.empty())
    {
        m_slot = g_freeSlots.back();
        g_freeSlots.pop_back();
    }
    else
    {
        m_slot = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[m_slot].object = this;
    m_generation = slots[m_slot].generation;
}

Object::~Object()
{
    auto& slot = detail::g_objectSlots[m_slot];
    slot.object = nullptr;
    if (++slot.generation == 0) slot.generation = 1; // 0 is the generation of an empty reference
    g_freeSlots.push_back(m_slot);
}

} // namespace engine
