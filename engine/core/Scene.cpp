/*
 * Creates root objects through the world and lists the roots that the scene owns.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine
{

Scene::~Scene() = default;

GameObject* Scene::CreateGameObject(std::string name)
{
    return World::Get().CreateObject(std::move(name), *this, nullptr);
}

void Scene::GetRootGameObjects(std::vector<GameObject*>& out) const
{
    // Appends to `out` without clearing it; the scene keeps ownership.
    for (const auto& root : m_roots) out.push_back(root.get());
}

} // namespace engine
