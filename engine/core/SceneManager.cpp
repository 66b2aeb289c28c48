/*
 * Offers scene loading, scene lookup, object destruction and component search as static and free
 * functions. Loading and destruction are requests handed to the World, and scene builders go to
 * SceneRegistry. The component search is done here: VisitLoadedScenes feeds root objects to
 * VisitActive, which walks each tree and passes components to a visitor until one returns true.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/World.h"

namespace engine
{

void SceneManager::RegisterScene(std::string name, SceneBuilder build)
{
    SceneRegistry::Register(std::move(name), std::move(build));
}

bool SceneManager::IsSceneRegistered(std::string_view name)
{
    // A name registered with an empty builder counts as not registered, because Find returns
    // nullptr for it.
    return SceneRegistry::Find(name) != nullptr;
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode)
{
    return World::Get().RequestLoad(name, mode, nullptr);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode)
{
    // The operation is shared with the world as part of the request; LoadScene passes nullptr in
    // its place. If the request is refused, the caller gets nullptr instead of an operation that
    // would never progress.
    auto operation = std::make_shared<AsyncOperation>();
    // An async load always takes frames, even when requested between frames.
    if (!World::Get().RequestLoad(name, mode, operation)) return nullptr;
    return operation;
}

Scene* SceneManager::GetActiveScene()
{
    return &World::Get().ActiveScene();
}

std::size_t SceneManager::sceneCount()
{
    return World::Get().LoadedScenes().size();
}

Scene* SceneManager::GetSceneAt(std::size_t index)
{
    const auto& scenes = World::Get().LoadedScenes();
    return index < scenes.size() ? scenes[index].get() : nullptr;
}

Scene* SceneManager::GetSceneByName(std::string_view name)
{
    // When several loaded scenes share a name, the first in the world's list wins.
    for (const auto& scene : World::Get().LoadedScenes())
        if (scene->name() == name) return scene.get();
    return nullptr;
}

void SceneManager::AddSceneLoadedListener(SceneLoadedListener listener)
{
    World::Get().AddSceneLoadedListener(std::move(listener));
}

void SceneManager::ClearSceneLoadedListeners()
{
    World::Get().ClearSceneLoadedListeners();
}

void DontDestroyOnLoad(GameObject* object)
{
    if (object) World::Get().MakePersistent(*object);
}

void Destroy(GameObject* object)
{
    if (object) World::Get().RequestDestroy(*object);
}

void Destroy(Component* component)
{
    if (component) World::Get().RequestDestroy(*component);
}

namespace detail
{
namespace
{
// Depth first, in child order; visit returns true to stop.
template <class Visit> bool VisitActive(GameObject& object, Visit& visit)
{
    // False means "carry on", so an inactive or dying object drops its whole subtree from the
    // search while its siblings are still visited.
    if (!object.activeInHierarchy() || object.IsDestroyRequested()) return false;
    for (std::size_t i = 0; i < object.GetComponentCount(); ++i)
    {
        Component* c = object.GetComponentAt(i);
        if (!c->IsDestroyRequested() && visit(*c)) return true;
    }
    // An object's own components come before those of its children, so a match on a parent wins
    // over one below it.
    for (std::size_t i = 0; i < object.GetChildCount(); ++i)
        if (VisitActive(*object.GetChild(i), visit)) return true;
    return false;
}

template <class Visit> void VisitLoadedScenes(Visit visit)
{
    World& world = World::Get();
    // The return leaves both loops and also skips the persistent scene, so objects kept across
    // loads are searched last.
    for (const auto& scene : world.LoadedScenes())
        for (std::size_t i = 0; i < scene->rootCount(); ++i)
            if (VisitActive(*scene->GetRoot(i), visit)) return;
    Scene& kept = world.PersistentScene();
    for (std::size_t i = 0; i < kept.rootCount(); ++i)
        if (VisitActive(*kept.GetRoot(i), visit)) return;
}
} // namespace

Component* FindFirstComponent(bool (*matches)(Component&))
{
    Component* found = nullptr;
    VisitLoadedScenes([&](Component& c) {
        if (!matches(c)) return false;
        found = &c;
        return true;
    });
    return found;
}

void FindAllComponents(bool (*matches)(Component&), std::vector<Component*>& out)
{
    VisitLoadedScenes([&](Component& c) {
        if (matches(c)) out.push_back(&c);
        // Never stops the walk, so each match is collected; results are added after whatever `out`
        // already holds.
        return false;
    });
}
} // namespace detail

} // namespace engine
