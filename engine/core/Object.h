#pragma once

#include <cstdint>
#include <vector>

namespace engine
{

class Object;

namespace detail
{
/// One entry of the table that lets weak references find out whether an object still lives.
struct ObjectSlot
{
    Object* object = nullptr;
    std::uint32_t generation = 1;
};
/// Main thread only, like every scene object. Constant-initialised, so usable during static start-up.
extern std::vector<ObjectSlot> g_objectSlots;
} // namespace detail

/// Base of everything that lives in a scene (game objects and components). Each object holds a slot in
/// a generation-checked table, so a `WeakRef` can tell cheaply whether it has been destroyed.
class Object
{
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Unique for the life of the process; never reused.
    std::uint64_t GetInstanceID() const { return m_instanceId; }
    /// `Destroy` was called; the object goes away at the end of the frame.
    bool IsDestroyRequested() const { return m_destroyRequested; }

protected:
    Object();

private:
    template <class T> friend class WeakRef;
    friend class World;

    std::uint64_t m_instanceId;
    std::uint32_t m_slot;
    std::uint32_t m_generation;
    bool m_destroyRequested = false;
};

} // namespace engine
