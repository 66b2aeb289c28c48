/*
 * Keeps the tree of game objects. Each object is owned by one list, its parent's children or its
 * scene's roots, and reordering or reparenting moves the owning pointer between places in these
 * lists. The parent and scene pointers tell which list that is, so they must change in step with
 * it. Searches walk the same lists, and World is told when activity, parentage or components
 * change.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/log/EngineLog.h"

#include <algorithm>

namespace engine
{
namespace detail
{
GameObject* g_constructingOwner = nullptr;
} // namespace detail

namespace
{
// Depth first over the active objects of the loaded scenes, then those kept across loads.
template <class Match> GameObject* FindActive(GameObject& object, const Match& match)
{
    // An inactive or dying object hides its whole subtree from the search.
    if (!object.activeInHierarchy() || object.IsDestroyRequested()) return nullptr;
    if (match(object)) return &object;
    for (std::size_t i = 0; i < object.GetChildCount(); ++i)
        if (GameObject* found = FindActive(*object.GetChild(i), match)) return found;
    return nullptr;
}

template <class Match> GameObject* FindInScenes(const Match& match)
{
    World& world = World::Get();
    auto inScene = [&](const Scene& scene) -> GameObject* {
        for (std::size_t i = 0; i < scene.rootCount(); ++i)
            if (GameObject* found = FindActive(*scene.GetRoot(i), match)) return found;
        return nullptr;
    };
    for (const auto& scene : world.LoadedScenes())
        if (GameObject* found = inScene(*scene)) return found;
    // Persistent objects are searched last, so a match in a loaded scene wins.
    return inScene(world.PersistentScene());
}
} // namespace

GameObject::GameObject(Key, std::string name, Scene* scene)
    : m_name(std::move(name)), m_scene(scene), m_transform(*this)
{
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent)
{
    World& world = World::Get();
    return world.CreateObject(std::move(name), world.ActiveScene(), parent);
}

GameObject* GameObject::Find(std::string_view name)
{
    return FindInScenes([&](const GameObject& o) { return o.m_name == name; });
}

GameObject* GameObject::FindWithTag(std::string_view tag)
{
    return FindInScenes([&](const GameObject& o) { return o.m_tag == tag; });
}

void GameObject::SetActive(bool active)
{
    // Only the object's own flag changes here; World is told after it is set, and not at all when
    // nothing changed.
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    World::Get().OnParentActiveChanged(*this);
}

GameObject* GameObject::FindChild(std::string_view name) const
{
    // Looks at direct children only and, unlike Find, also returns inactive ones.
    for (const auto& child : m_children)
        if (child->m_name == name) return child.get();
    return nullptr;
}

std::size_t GameObject::GetSiblingIndex() const
{
    const auto& siblings = m_parent ? m_parent->m_children : m_scene->m_roots;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return i;
    return 0;
}

void GameObject::SetSiblingIndex(std::size_t index)
{
    auto& siblings = m_parent ? m_parent->m_children : m_scene->m_roots;
    const std::size_t from = GetSiblingIndex();
    // An index past the end means the last place. The target counts after removal: moving A to 2
    // in A, B, C, D gives B, C, A, D.
    const std::size_t to = std::min(index, siblings.size() - 1);
    if (from == to) return;
    auto self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(to), std::move(self));
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays)
{
    if (parent == m_parent) return;
    // Walks up from the new parent; if this object is among its ancestors, the move would make the
    // object own itself through its descendants.
    for (const GameObject* p = parent; p; p = p->m_parent)
    {
        if (p == this)
        {
            EngineLog::Error("cannot make \"" + m_name + "\" a child of itself or of its own child");
            return;
        }
    }
    // Read before detaching, because world values depend on the old parent.
    const Vector3 worldPosition = m_transform.position();
    const Quaternion worldRotation = m_transform.rotation();
    const Vector3 worldScale = m_transform.lossyScale();

    // Must run before m_parent changes, since it finds the owning list through the old value.
    auto self = DetachFromOwner();
    m_parent = parent;
    if (parent)
    {
        // Every object stores its own scene pointer, so the whole subtree has to follow.
        if (parent->m_scene != m_scene) SetSceneRecursive(parent->m_scene);
        parent->m_children.push_back(std::move(self));
    }
    else
    {
        m_scene->m_roots.push_back(std::move(self));
    }

    if (worldPositionStays)
    {
        m_transform.SetPosition(worldPosition);
        m_transform.SetRotation(worldRotation);
        const Vector3 parentScale = parent ? parent->m_transform.lossyScale() : Vector3::one();
        // A world scale of 6 under a parent scale of 2 gives a local scale of 3; a zero parent
        // scale keeps the world value instead of dividing.
        auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
        m_transform.SetLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                                   divide(worldScale.z, parentScale.z)});
    }
    World::Get().OnParentActiveChanged(*this);
}

Component* GameObject::Attach(std::unique_ptr<Component> component)
{
    Component* raw = component.get();
    raw->m_gameObject = this;
    m_components.push_back(std::move(component));
    // Told last, when the component already knows its object and is in the list.
    World::Get().OnAttached(*raw);
    return raw;
}

void GameObject::SetSceneRecursive(Scene* scene)
{
    m_scene = scene;
    for (auto& child : m_children) child->SetSceneRecursive(scene);
}

// The caller must put the returned pointer into another list, or the object is destroyed with its
// children. The scene pointer stays, so SetParent can still find the roots.
std::unique_ptr<GameObject> GameObject::DetachFromOwner()
{
    auto& owners = m_parent ? m_parent->m_children : m_scene->m_roots;
    const auto it = std::find_if(owners.begin(), owners.end(), [&](const auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    owners.erase(it);
    m_parent = nullptr;
    return self;
}

} // namespace engine
