/*
 * Makes copies of prefabs. Both Instantiate overloads go through Build, which creates the object,
 * lets the prefab fill it and places it, all between the world's BeginBuild and EndBuild.
 */
#include "engine/core/Prefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine
{
namespace
{
GameObject* Build(const Prefab& prefab, GameObject* parent, const Vector3* position, const Quaternion* rotation)
{
    World& world = World::Get();
    world.BeginBuild();
    GameObject* object = GameObject::Create(prefab.name(), parent);
    prefab.Build(*object);
    // Placement follows the prefab's builder, so it overrides a position or rotation the builder
    // gave the root object.
    if (position) object->transform().SetPosition(*position);
    if (rotation) object->transform().SetRotation(*rotation);
    world.EndBuild();
    return object;
}
} // namespace

GameObject* Instantiate(const Prefab& prefab, GameObject* parent)
{
    return Build(prefab, parent, nullptr, nullptr);
}

GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation, GameObject* parent)
{
    return Build(prefab, parent, &position, &rotation);
}

} // namespace engine
