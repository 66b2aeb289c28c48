#pragma once

#include <cstdint>

namespace engine
{
class Component;

namespace detail
{
std::uint32_t NextComponentTypeIndex();

/// A small number per component type, handed out on first use; finding a component by its exact type
/// is then one integer comparison.
template <class T> std::uint32_t ComponentTypeIndex()
{
    static const std::uint32_t index = NextComponentTypeIndex();
    return index;
}

/// The remembered answer to "is a component of concrete type `concrete` also a `query`?":
/// -1 while not yet known, else 0 or 1. Each pair is decided once with a dynamic_cast.
std::int8_t& ComponentIsACache(std::uint32_t concrete, std::uint32_t query);

std::uint32_t ComponentConcreteType(const Component& component);

/// Whether `component` is a `T` (its own type or derived from it), without a dynamic_cast in steady state.
template <class T> bool ComponentIsA(Component& component)
{
    const std::uint32_t concrete = ComponentConcreteType(component);
    const std::uint32_t query = ComponentTypeIndex<T>();
    if (concrete == query) return true;
    std::int8_t& known = ComponentIsACache(concrete, query);
    if (known < 0) known = dynamic_cast<T*>(&component) != nullptr ? 1 : 0;
    return known == 1;
}
} // namespace detail

} // namespace engine
