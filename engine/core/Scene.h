#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine
{

class GameObject;

/// A loaded scene: a name and the root objects it owns, in creation order.
class Scene
{
public:
    explicit Scene(std::string name) : m_name(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return m_name; }
    /// Creates a root object in this scene.
    GameObject* CreateGameObject(std::string name);
    std::size_t rootCount() const { return m_roots.size(); }
    GameObject* GetRoot(std::size_t index) const { return index < m_roots.size() ? m_roots[index].get() : nullptr; }
    void GetRootGameObjects(std::vector<GameObject*>& out) const;

private:
    friend class GameObject;
    friend class World;

    std::string m_name;
    std::vector<std::unique_ptr<GameObject>> m_roots;
};

} // namespace engine
