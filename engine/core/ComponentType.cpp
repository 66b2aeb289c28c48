/*
 * Hands out type numbers from a counter and stores the is-a answers that ComponentIsA works out,
 * in a table grown on demand.
 */
#include "engine/core/ComponentType.h"

#include "engine/core/Component.h"

#include <vector>

namespace engine::detail
{
namespace
{
std::uint32_t g_nextTypeIndex = 0;
std::vector<std::vector<std::int8_t>> g_isA; // [concrete][query]
} // namespace

std::uint32_t NextComponentTypeIndex()
{
    return g_nextTypeIndex++;
}

std::int8_t& ComponentIsACache(std::uint32_t concrete, std::uint32_t query)
{
    if (g_isA.size() <= concrete) g_isA.resize(concrete + 1);
    auto& row = g_isA[concrete];
    // New cells hold -1, not yet known. The returned reference lasts until this row grows again.
    if (row.size() <= query) row.resize(query + 1, -1);
    return row[query];
}

std::uint32_t ComponentConcreteType(const Component& component)
{
    return component.m_typeIndex;
}

} // namespace engine::detail
