#pragma once

#include "engine/core/CoroutineScheduler.h"
#include "engine/core/DispatchList.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WeakRef.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{

class AsyncOperation;
class Component;
class GameObject;
class Scene;

/// Everything alive while an Engine runs: the loaded scenes, the per-frame lists, the routines and the
/// queues of deferred work. Game code does not use it directly; it goes through GameObject, Component,
/// SceneManager and friends, which find the one running world here. Main thread only.
class World
{
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    /// Destroys every scene, with OnDisable and OnDestroy, as when the game quits.
    ~World();

    /// The running world, or nullptr when no Engine exists.
    static World* Current() { return s_current; }
    /// The running world; using the scene API without an Engine is a programming mistake.
    static World& Get();

    CoroutineScheduler& Routines() { return m_routines; }

    // Scenes.
    Scene& ActiveScene() { return *m_activeScene; }
    Scene& PersistentScene() { return *m_persistentScene; }
    const std::vector<std::unique_ptr<Scene>>& LoadedScenes() const { return m_scenes; }
    GameObject* CreateObject(std::string name, Scene& scene, GameObject* parent);
    bool RequestLoad(std::string_view name, LoadSceneMode mode, std::shared_ptr<AsyncOperation> operation);
    void AddSceneLoadedListener(SceneManager::SceneLoadedListener listener);
    void ClearSceneLoadedListeners() { m_sceneLoadedListeners.clear(); }

    /// Inside a build (Instantiate, a scene load), Awake and OnEnable of new components wait for EndBuild.
    void BeginBuild() { ++m_buildDepth; }
    void EndBuild();

    // Lifecycle, called by GameObject and Component.
    void OnAttached(Component& component);
    void OnParentActiveChanged(GameObject& object);
    void OnEnabledChanged(Component& component);
    void RequestDestroy(GameObject& object);
    void RequestDestroy(Component& component);
    void MakePersistent(GameObject& object);
    /// OnApplicationFocus / Pause / Quit on every active and enabled component of all scenes.
    void BroadcastFocus(bool focused);
    void BroadcastPause(bool paused);
    void BroadcastQuit();
    void Forget(Component& component);
    CoroutineHandle StartRoutine(Component& owner, Coroutine routine);

    // The frame, in order.
    void BeginFrame() { m_inFrame = true; }
    void RunStart();
    void RunUpdate();
    void RunLateUpdate();
    /// End-of-frame routines, then destruction, then scene loads.
    void EndFrame();

    /// Scene loads happen at once only between frames and outside every callback.
    bool IsBusy() const { return m_inFrame || m_callbackDepth > 0; }
    std::size_t UpdateCount() const { return m_update.size(); }

private:
    struct PendingDestroy
    {
        WeakRef<Object> target;
        bool isGameObject;
    };
    struct PendingLoad
    {
        std::string name;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> operation; // null for a plain LoadScene
    };

    void Broadcast(void (*notice)(Component&, bool), bool value);
    void RunPass(DispatchList& list, void (Component::*step)(), bool Component::*hasNoStep, const char* name);
    void Refresh(Component& c);
    void SetLive(Component& c, bool live);
    void Register(Component& c);
    void Propagate(GameObject& object, bool parentActive);
    void StopRoutinesOf(GameObject& object);
    void Teardown(GameObject& object);
    void Teardown(Component& c);
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& c);
    void ProcessDestroys();
    void ProcessLoads();
    void ApplyLoad(const PendingLoad& load);
    void UnloadScene(std::unique_ptr<Scene> scene);
    void TeardownRoots(Scene& scene);

    /// Runs one step of game code. An exception it lets out is logged and the frame goes on, so one
    /// broken component does not end the game.
    template <class F> void Callback(const Component& c, const char* step, F&& f)
    {
        ++m_callbackDepth;
        try
        {
            f();
        }
        catch (...)
        {
            ReportException(c, step);
        }
        --m_callbackDepth;
    }
    static void ReportException(const Component& c, const char* step);

    static inline World* s_current = nullptr;

    std::vector<std::unique_ptr<Scene>> m_scenes;
    Scene* m_activeScene = nullptr;
    std::unique_ptr<Scene> m_persistentScene;
    std::vector<SceneManager::SceneLoadedListener> m_sceneLoadedListeners;

    DispatchList m_update;
    DispatchList m_lateUpdate;
    std::vector<WeakRef<Component>> m_startQueue;
    std::vector<WeakRef<Component>> m_deferredAwake;
    std::vector<PendingDestroy> m_destroyQueue;
    std::vector<PendingDestroy> m_destroyScratch;
    std::vector<PendingLoad> m_loadQueue;
    CoroutineScheduler m_routines;

    int m_buildDepth = 0;
    int m_callbackDepth = 0;
    bool m_inFrame = false;
};

} // namespace engine
