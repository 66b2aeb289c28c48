#pragma once

#include "engine/core/AsyncOperation.h"
#include "engine/core/ComponentType.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class Component;
class GameObject;
class Scene;

enum class LoadSceneMode
{
    Single,  // replaces every loaded scene; objects kept alive across loads stay
    Additive // loads next to the loaded scenes
};

/// Scenes by name. A scene is a function that builds its objects into an empty scene; Awake and OnEnable
/// of everything it made run after the function returns, Start at the next frame.
class SceneManager
{
public:
    using SceneBuilder = std::function<void(Scene&)>;
    using SceneLoadedListener = std::function<void(Scene&)>;

    /// Registers (or replaces) the scene `name`.
    static void RegisterScene(std::string name, SceneBuilder build);
    static bool IsSceneRegistered(std::string_view name);

    /// Loads a scene at the end of the current frame (at once when called between frames, outside any
    /// callback). An unknown name is logged and returns false.
    static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Loads in steps: ready (progress 0.9) at the end of this frame, switched to at the end of a later
    /// frame once scene activation is allowed. nullptr (and a logged error) for an unknown name.
    /// Shared: the caller may keep the operation after the manager has finished with it.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);

    static Scene* GetActiveScene();
    static std::size_t sceneCount();
    static Scene* GetSceneAt(std::size_t index);
    static Scene* GetSceneByName(std::string_view name);
    /// Called after each scene has been built and its objects have run Awake and OnEnable.
    static void AddSceneLoadedListener(SceneLoadedListener listener);
    static void ClearSceneLoadedListeners();
};

/// Keeps the object's root (with everything below it) alive across scene loads.
void DontDestroyOnLoad(GameObject* object);
/// Destroys the object with its children, or the component, at the end of the frame.
void Destroy(GameObject* object);
void Destroy(Component* component);

namespace detail
{
Component* FindFirstComponent(bool (*matches)(Component&));
void FindAllComponents(bool (*matches)(Component&), std::vector<Component*>& out);
} // namespace detail

/// The first component that is a T on an active object in the loaded scenes (and those kept across
/// loads), skipping objects already being destroyed; nullptr when there is none.
template <class T> T* FindObjectOfType()
{
    return static_cast<T*>(detail::FindFirstComponent([](Component& c) { return detail::ComponentIsA<T>(c); }));
}

template <class T> std::vector<T*> FindObjectsOfType()
{
    std::vector<Component*> found;
    detail::FindAllComponents([](Component& c) { return detail::ComponentIsA<T>(c); }, found);
    std::vector<T*> out;
    out.reserve(found.size());
    for (Component* c : found) out.push_back(static_cast<T*>(c));
    return out;
}

} // namespace engine
