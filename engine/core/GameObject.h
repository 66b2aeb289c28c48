#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine
{

class Scene;

/// A node of the scene graph: a name, a tag, an active switch, a transform, ordered children and
/// components. A scene owns its root objects, an object owns its children and components; parents and
/// scenes are plain back-links. Keep a `WeakRef<GameObject>` where a pointer would outlive a frame.
class GameObject final : public Object
{
    struct Key
    {
    };

public:
    /// Creates an object in the active scene, or under `parent` (then in the parent's scene).
    static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);
    /// The first active object with that name in the loaded scenes (and those kept across loads), or nullptr.
    static GameObject* Find(std::string_view name);
    /// The first active object with that tag, searched as Find does.
    static GameObject* FindWithTag(std::string_view tag);

    GameObject(Key, std::string name, Scene* scene);
    ~GameObject() override;

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }

    bool activeSelf() const { return m_activeSelf; }
    /// Active itself and every parent active.
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    /// Switching the object off calls OnDisable on its components and those below, and stops their routines.
    void SetActive(bool active);

    Transform& transform() { return m_transform; }
    const Transform& transform() const { return m_transform; }
    Scene* scene() const { return m_scene; }

    GameObject* GetParent() const { return m_parent; }
    /// Moves the object under `parent` (nullptr: a root of its scene), last among its new siblings. With
    /// `worldPositionStays` the world position, rotation and scale are kept, else the local ones.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    std::size_t GetChildCount() const { return m_children.size(); }
    GameObject* GetChild(std::size_t index) const
    {
        return index < m_children.size() ? m_children[index].get() : nullptr;
    }
    /// The direct child with that name, or nullptr.
    GameObject* FindChild(std::string_view name) const;
    std::size_t GetSiblingIndex() const;
    /// Moves the object to `index` among its siblings (clamped to the last place).
    void SetSiblingIndex(std::size_t index);

    template <class T, class... Args> T* AddComponent(Args&&... args);
    /// The first component that is a T (its own type or derived from it), or nullptr.
    template <class T> T* GetComponent() const;
    template <class T> void GetComponents(std::vector<T*>& out) const;
    /// This object's T, else the first in its descendants, depth first; inactive objects count only when asked.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    /// This object's T, else the nearest parent's.
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    std::size_t GetComponentCount() const { return m_components.size(); }
    Component* GetComponentAt(std::size_t index) const
    {
        return index < m_components.size() ? m_components[index].get() : nullptr;
    }

private:
    friend class World;
    friend class Scene;

    Component* Attach(std::unique_ptr<Component> component);
    void SetSceneRecursive(Scene* scene);
    std::unique_ptr<GameObject> DetachFromOwner();

    std::string m_name;
    std::string m_tag = "Untagged";
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    Scene* m_scene;
    GameObject* m_parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    Transform m_transform;
};

namespace detail
{
/// The object whose AddComponent is constructing a component right now, so that the component's
/// constructor can already reach gameObject().
extern GameObject* g_constructingOwner;

/// Marks owner as the constructing object for one construction and puts the previous one back on every
/// way out, so a constructor that throws leaves no stale owner for the next component.
class ConstructingOwnerScope
{
public:
    explicit ConstructingOwnerScope(GameObject* owner) : m_previous(g_constructingOwner)
    {
        g_constructingOwner = owner;
    }
    ~ConstructingOwnerScope() { g_constructingOwner = m_previous; }
    ConstructingOwnerScope(const ConstructingOwnerScope&) = delete;
    ConstructingOwnerScope& operator=(const ConstructingOwnerScope&) = delete;

private:
    GameObject* m_previous;
};
} // namespace detail

template <class T, class... Args> T* GameObject::AddComponent(Args&&... args)
{
    static_assert(std::derived_from<T, Component>, "AddComponent<T>: T must derive from engine::Component");
    std::unique_ptr<T> component;
    {
        const detail::ConstructingOwnerScope constructing(this);
        component = std::make_unique<T>(std::forward<Args>(args)...);
    }
    T* raw = component.get();
    static_cast<Component*>(raw)->m_typeIndex = detail::ComponentTypeIndex<T>();
    Attach(std::move(component));
    return raw;
}

template <class T> T* GameObject::GetComponent() const
{
    for (const auto& c : m_components)
        if (detail::ComponentIsA<T>(*c)) return static_cast<T*>(c.get());
    return nullptr;
}

template <class T> void GameObject::GetComponents(std::vector<T*>& out) const
{
    for (const auto& c : m_components)
        if (detail::ComponentIsA<T>(*c)) out.push_back(static_cast<T*>(c.get()));
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const
{
    if (!includeInactive && !m_activeInHierarchy) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : m_children)
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T> void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const
{
    if (!includeInactive && !m_activeInHierarchy) return;
    GetComponents<T>(out);
    for (const auto& child : m_children) child->GetComponentsInChildren<T>(out, includeInactive);
}

template <class T> T* GameObject::GetComponentInParent(bool includeInactive) const
{
    for (const GameObject* o = this; o; o = o->m_parent)
    {
        if (!includeInactive && !o->m_activeInHierarchy) continue;
        if (T* found = o->GetComponent<T>()) return found;
    }
    return nullptr;
}

// Component's forwarding templates, here because they need GameObject complete.
template <class T> T* Component::GetComponent() const
{
    return m_gameObject->GetComponent<T>();
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const
{
    return m_gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const
{
    return m_gameObject->GetComponentInParent<T>(includeInactive);
}

} // namespace engine
