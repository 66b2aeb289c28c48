/*
 * Carries game objects and components through their life and runs the steps of each frame. Refresh
 * settles a component's state: it wakes it once, then SetLive calls OnEnable or OnDisable, and
 * Register sends it first to the start queue and, after Start, to the update lists. Destroy
 * requests, and scene loads asked for while the world is busy, wait in queues that EndFrame works
 * through. Callbacks can re-enter much of this, so state flags change before a callback runs and
 * queued pointers are weak references.
 */
#include "engine/core/World.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/ExceptionText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/log/EngineLog.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

namespace engine
{

World::World() : m_update(&Component::m_updateIndex), m_lateUpdate(&Component::m_lateUpdateIndex)
{
    assert(!s_current && "only one Engine may run at a time");
    s_current = this;
    m_scenes.push_back(std::make_unique<Scene>("Untitled"));
    m_activeScene = m_scenes.back().get();
    // Kept outside m_scenes, so a Single load, which replaces that whole list, leaves the objects
    // in here alone.
    m_persistentScene = std::make_unique<Scene>("DontDestroyOnLoad");
}

World::~World()
{
    ++m_callbackDepth; // no scene load may start while everything goes
    // OnDestroy may still make objects (a lookup that creates its holder): they land in a fresh scene,
    // which the next round empties in turn. A few rounds end even a game that keeps doing it.
    constexpr int MAX_ROUNDS = 8;
    for (int round = 0; round < MAX_ROUNDS; ++round)
    {
        // The old scenes are moved aside and a fresh active one put in place first, so OnDestroy
        // has a valid scene to create objects in.
        auto scenes = std::move(m_scenes);
        m_scenes.clear();
        m_scenes.push_back(std::make_unique<Scene>("Untitled"));
        m_activeScene = m_scenes.back().get();
        // Counted before the teardown: if an OnDestroy in round 0 makes an object in the fresh
        // scene, round 1 finds a root and tears it down, and round 2 finds none and stops.
        bool anyObject = m_persistentScene->rootCount() > 0;
        for (auto& scene : scenes)
        {
            anyObject = anyObject || scene->rootCount() > 0;
            UnloadScene(std::move(scene));
        }
        TeardownRoots(*m_persistentScene);
        m_persistentScene->m_roots.clear();
        if (!anyObject) break;
    }
    m_scenes.clear(); // whatever the last round made goes without callbacks
    m_persistentScene.reset();
    m_activeScene = nullptr;
    s_current = nullptr;
}

World& World::Get()
{
    if (!s_current)
    {
        EngineLog::Error("the scene API was used with no Engine running");
        std::abort();
    }
    return *s_current;
}

// With a parent, the new object joins the parent's scene and `scene` is not used. The parent's
// child list or the scene's root list owns it; the returned pointer does not.
GameObject* World::CreateObject(std::string name, Scene& scene, GameObject* parent)
{
    auto object = std::make_unique<GameObject>(GameObject::Key{}, std::move(name), parent ? parent->m_scene : &scene);
    GameObject* raw = object.get();
    if (parent)
    {
        raw->m_parent = parent;
        raw->m_activeInHierarchy = parent->m_activeInHierarchy;
        parent->m_children.push_back(std::move(object));
    }
    else
    {
        raw->m_scene->m_roots.push_back(std::move(object));
    }
    return raw;
}

// --- Lifecycle ---------------------------------------------------------------------------------------

void World::OnAttached(Component& c)
{
    if (m_buildDepth > 0)
    {
        // While this is set Refresh returns at once, so enabling or activating during the build
        // cannot wake the component early.
        c.m_deferredAwake = true;
        m_deferredAwake.emplace_back(&c);
        return;
    }
    Refresh(c);
}

void World::EndBuild()
{
    assert(m_buildDepth > 0);
    // Only the outermost build goes on: from depth 2 the inner EndBuild leaves 1 and returns, and
    // the outer one reaches 0 and wakes the batch.
    if (--m_buildDepth > 0) return;
    // Awake (and OnEnable) in the order the components were added. An Awake that instantiates another
    // template runs a build of its own, so this batch is taken out of the shared list first.
    while (!m_deferredAwake.empty())
    {
        std::vector<WeakRef<Component>> batch;
        batch.swap(m_deferredAwake);
        for (const WeakRef<Component>& ref : batch)
        {
            Component* c = ref.Get();
            if (!c) continue;
            c->m_deferredAwake = false;
            Refresh(*c);
        }
    }
}

// Awake depends only on the object being active, so a disabled component on an active object gets
// Awake but no OnEnable.
void World::Refresh(Component& c)
{
    if (c.m_destroyed || c.m_deferredAwake) return;
    GameObject& object = *c.m_gameObject;
    if (object.m_activeInHierarchy && !c.m_awakeCalled)
    {
        // Set before the call: an Awake that toggles its own component or object comes back into
        // Refresh and must not run twice.
        c.m_awakeCalled = true;
        Callback(c, "Awake", [&] { c.Awake(); });
        if (c.m_destroyed) return;
    }
    // The flags are read afresh here, because Awake may have switched the object or the component
    // off.
    SetLive(c, object.m_activeInHierarchy && c.m_enabled && c.m_awakeCalled);
}

void World::SetLive(Component& c, bool live)
{
    if (c.m_live == live) return;
    c.m_live = live;
    if (live)
    {
        Callback(c, "OnEnable", [&] { c.OnEnable(); });
        if (c.m_live) Register(c); // OnEnable may have switched it off again
    }
    else
    {
        m_update.Remove(c);
        m_lateUpdate.Remove(c);
        Callback(c, "OnDisable", [&] { c.OnDisable(); });
    }
}

// Reached twice in a component's first run: from SetLive it only joins the start queue, then from
// RunStart, with m_startCalled set, it enters the update lists. So Update cannot come before
// Start.
void World::Register(Component& c)
{
    if (!c.m_startCalled)
    {
        if (!c.m_startQueued)
        {
            c.m_startQueued = true;
            m_startQueue.emplace_back(&c);
        }
        return;
    }
    // RunPass drops a component whose type lacks the step; the flag keeps a later re-enable from
    // adding it again.
    if (!c.m_noUpdate) m_update.Add(c);
    if (!c.m_noLateUpdate) m_lateUpdate.Add(c);
}

void World::OnEnabledChanged(Component& c)
{
    Refresh(c);
}

void World::OnParentActiveChanged(GameObject& object)
{
    Propagate(object, object.m_parent ? object.m_parent->m_activeInHierarchy : true);
}

// Switching off a parent makes a child with m_activeSelf true inactive, while a child already off
// by itself is unchanged and its branch is skipped. Switching the parent back on wakes the first
// and leaves the second off.
void World::Propagate(GameObject& object, bool parentActive)
{
    const bool active = parentActive && object.m_activeSelf;
    if (active == object.m_activeInHierarchy) return; // unchanged here means unchanged below
    object.m_activeInHierarchy = active;
    if (!active) StopRoutinesOf(object);
    for (std::size_t i = 0; i < object.m_components.size(); ++i)
    {
        Refresh(*object.m_components[i]);
        if (object.m_activeInHierarchy != active) return; // a callback flipped it back and handled the rest
    }
    for (std::size_t i = 0; i < object.m_children.size(); ++i)
    {
        Propagate(*object.m_children[i], active);
        if (object.m_activeInHierarchy != active) return;
    }
}

void World::StopRoutinesOf(GameObject& object)
{
    for (auto& c : object.m_components) m_routines.StopAll(*c);
}

CoroutineHandle World::StartRoutine(Component& owner, Coroutine routine)
{
    if (!owner.m_gameObject->m_activeInHierarchy)
    {
        EngineLog::Error("cannot start a routine on \"" + owner.m_gameObject->m_name + "\": the object is inactive");
        return {};
    }
    ++m_callbackDepth;
    const CoroutineHandle handle = m_routines.Start(owner, std::move(routine));
    --m_callbackDepth;
    return handle;
}

void World::Forget(Component& c)
{
    m_update.Remove(c);
    m_lateUpdate.Remove(c);
    m_routines.StopAll(c);
}

// --- Frame steps -------------------------------------------------------------------------------------

namespace
{
// Destruction waits for EndFrame, but from the request on a component gets no Start, Update or
// LateUpdate, whether it or its object was asked to go.
bool IsGoing(const Component& c)
{
    return c.IsDestroyRequested() || c.gameObject()->IsDestroyRequested();
}
} // namespace

void World::RunStart()
{
    // Components enabled by a Start join the queue and start in this same pass.
    for (std::size_t i = 0; i < m_startQueue.size(); ++i)
    {
        Component* c = m_startQueue[i].Get();
        if (!c) continue;
        // Cleared before the checks, so a component skipped because it is switched off can join
        // the queue again when enabled.
        c->m_startQueued = false;
        if (!c->m_live || c->m_startCalled || c->m_destroyed || IsGoing(*c)) continue;
        c->m_startCalled = true;
        Callback(*c, "Start", [&] { c->Start(); });
        if (c->m_live) Register(*c);
    }
    m_startQueue.clear();
}

void World::RunPass(DispatchList& list, void (Component::*step)(), bool Component::*hasNoStep, const char* name)
{
    // Held for the whole pass, so a scene load from a step is queued; run at once, it could free
    // components the list is still going through.
    ++m_callbackDepth;
    list.Run([&](Component& c) {
        if (IsGoing(c)) return;
        try
        {
            (c.*step)();
        }
        catch (...)
        {
            ReportException(c, name);
        }
        if (c.*hasNoStep) list.Remove(c); // the base class ran: the type has no such step
    });
    --m_callbackDepth;
}

void World::RunUpdate()
{
    RunPass(m_update, &Component::Update, &Component::m_noUpdate, "Update");
}

void World::RunLateUpdate()
{
    RunPass(m_lateUpdate, &Component::LateUpdate, &Component::m_noLateUpdate, "LateUpdate");
}

void World::ReportException(const Component& c, const char* step)
{
    const std::string what = CurrentExceptionText();
    EngineLog::Error(std::string(step) + " of a component on \"" + c.m_gameObject->m_name + "\" failed: " + what);
}

void World::EndFrame()
{
    m_routines.ResumeEndOfFrame();
    ProcessDestroys();
    m_inFrame = false;
    ProcessLoads();
    ProcessDestroys(); // whatever the new scene's Awake destroyed
}

// --- Destruction -------------------------------------------------------------------------------------

namespace
{
void MarkDestroyRequested(GameObject& object, void (*mark)(Object&))
{
    mark(object);
    for (std::size_t i = 0; i < object.GetChildCount(); ++i) MarkDestroyRequested(*object.GetChild(i), mark);
}
} // namespace

void World::RequestDestroy(GameObject& object)
{
    // The whole branch is marked, but only its top is queued, since the children go with it. A
    // child requested before its parent has its own entry; one requested after is already marked
    // and returns here.
    if (object.m_destroyRequested) return;
    MarkDestroyRequested(object, [](Object& o) { o.m_destroyRequested = true; });
    m_destroyQueue.push_back({WeakRef<Object>(&object), true});
}

void World::RequestDestroy(Component& c)
{
    if (c.m_destroyRequested) return;
    c.m_destroyRequested = true;
    m_destroyQueue.push_back({WeakRef<Object>(&c), false});
}

void World::ProcessDestroys()
{
    // OnDestroy may destroy more; those go in the next round of the same frame.
    while (!m_destroyQueue.empty())
    {
        // The swap leaves an empty queue to take requests from OnDestroy while the scratch list is
        // walked.
        std::swap(m_destroyQueue, m_destroyScratch);
        for (const PendingDestroy& pending : m_destroyScratch)
        {
            Object* target = pending.target.Get();
            if (!target) continue; // went with its parent
            if (pending.isGameObject)
                DestroyNow(static_cast<GameObject&>(*target));
            else
                DestroyNow(static_cast<Component&>(*target));
        }
        m_destroyScratch.clear();
    }
}

void World::Teardown(Component& c)
{
    if (c.m_destroyed) return;
    m_routines.StopAll(c);
    SetLive(c, false);
    // Set after OnDisable and before OnDestroy: from here Refresh returns early, so OnDestroy
    // cannot switch the component on again.
    c.m_destroyed = true;
    if (c.m_awakeCalled) Callback(c, "OnDestroy", [&] { c.OnDestroy(); });
    m_routines.StopAll(c); // OnDestroy may not leave routines behind
}

void World::Teardown(GameObject& object)
{
    // Makes a Destroy called on this object from the callbacks below return early instead of
    // queueing it again.
    object.m_destroyRequested = true;
    for (std::size_t i = 0; i < object.m_components.size(); ++i) Teardown(*object.m_components[i]);
    for (std::size_t i = 0; i < object.m_children.size(); ++i) Teardown(*object.m_children[i]);
}

void World::DestroyNow(GameObject& object)
{
    const WeakRef<GameObject> ref(&object);
    Teardown(object);
    // Asked again through the weak reference, since a callback may have freed the object.
    // DetachFromOwner hands over ownership, and the reset frees the object.
    if (GameObject* alive = ref.Get()) alive->DetachFromOwner().reset();
}

void World::DestroyNow(Component& c)
{
    const WeakRef<Component> ref(&c);
    Teardown(c);
    Component* alive = ref.Get();
    if (!alive) return;
    auto& list = alive->m_gameObject->m_components;
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == alive; });
    if (it != list.end()) list.erase(it);
}

void World::MakePersistent(GameObject& object)
{
    // Persistence works on whole trees: called on a grandchild, this moves its topmost ancestor
    // and everything under it.
    GameObject* root = &object;
    while (root->m_parent) root = root->m_parent;
    if (root->m_scene == m_persistentScene.get()) return;
    auto owned = root->DetachFromOwner();
    owned->SetSceneRecursive(m_persistentScene.get());
    m_persistentScene->m_roots.push_back(std::move(owned));
}

void World::Broadcast(void (*notice)(Component&, bool), bool value)
{
    // Collected first: a notice may create, destroy or switch off objects.
    std::vector<WeakRef<Component>> targets;
    auto collect = [&](auto& self, GameObject& object) -> void {
        if (!object.m_activeInHierarchy) return;
        for (auto& c : object.m_components)
            if (c->m_live) targets.emplace_back(c.get());
        for (auto& child : object.m_children) self(self, *child);
    };
    for (auto& scene : m_scenes)
        for (auto& root : scene->m_roots) collect(collect, *root);
    for (auto& root : m_persistentScene->m_roots) collect(collect, *root);
    for (const WeakRef<Component>& ref : targets)
    {
        // An earlier notice may have destroyed this component or switched it off since it was
        // collected.
        Component* c = ref.Get();
        if (c && c->m_live) Callback(*c, "an application notice", [&] { notice(*c, value); });
    }
}

void World::BroadcastFocus(bool focused)
{
    Broadcast([](Component& c, bool f) { c.OnApplicationFocus(f); }, focused);
}

void World::BroadcastPause(bool paused)
{
    Broadcast([](Component& c, bool p) { c.OnApplicationPause(p); }, paused);
}

void World::BroadcastQuit()
{
    Broadcast([](Component& c, bool) { c.OnApplicationQuit(); }, true);
}

// --- Scene loading -----------------------------------------------------------------------------------

bool World::RequestLoad(std::string_view name, LoadSceneMode mode, std::shared_ptr<AsyncOperation> operation)
{
    if (!SceneRegistry::Find(name))
    {
        EngineLog::Error("scene \"" + std::string(name) + "\" is not registered");
        return false;
    }
    const bool immediate = !operation && !IsBusy(); // an async load always takes frames
    m_loadQueue.push_back({std::string(name), mode, std::move(operation)});
    if (immediate) ProcessLoads();
    return true;
}

void World::AddSceneLoadedListener(SceneManager::SceneLoadedListener listener)
{
    m_sceneLoadedListeners.push_back(std::move(listener));
}

void World::ProcessLoads()
{
    if (m_loadQueue.empty()) return;
    // Taken out first, so loads put back below wait for the next call instead of being handled
    // again in this loop.
    auto queue = std::move(m_loadQueue);
    m_loadQueue.clear();
    for (PendingLoad& load : queue)
    {
        AsyncOperation* op = load.operation.get();
        // An async load takes at least two calls from progress 0: the first raises it to 0.9 and
        // puts it back; the second finds it no longer below 0.9 and switches scenes, or keeps it
        // waiting while activation is not allowed.
        if (op && op->m_progress < 0.9f)
        {
            op->m_progress = 0.9f; // ready; switching is the next step
            m_loadQueue.push_back(std::move(load));
            continue;
        }
        if (op && !op->m_allowSceneActivation)
        {
            m_loadQueue.push_back(std::move(load));
            continue;
        }
        ApplyLoad(load);
        if (op)
        {
            op->m_progress = 1.0f;
            op->m_done = true;
        }
    }
}

void World::ApplyLoad(const PendingLoad& load)
{
    const SceneManager::SceneBuilder* build = SceneRegistry::Find(load.name);
    if (!build) return;
    ++m_callbackDepth; // a load requested while this one runs waits for the end of a frame
    auto scene = std::make_unique<Scene>(load.name);
    Scene* raw = scene.get();
    if (load.mode == LoadSceneMode::Single)
    {
        // The new scene is in place and active before the old ones go, so objects created during
        // their OnDestroy have a scene that stays.
        auto old = std::move(m_scenes);
        m_scenes.clear();
        m_scenes.push_back(std::move(scene));
        m_activeScene = raw;
        for (auto& s : old) UnloadScene(std::move(s));
    }
    else
    {
        m_scenes.push_back(std::move(scene));
    }

    Scene* previousActive = m_activeScene;
    m_activeScene = raw; // objects the builder creates land in the new scene
    // Awake is held back until the builder has finished, so an Awake can find the scene's other
    // objects.
    BeginBuild();
    (*build)(*raw);
    EndBuild();
    // Restored after EndBuild, so the Awake calls still see the new scene as active, while the
    // listeners see the earlier one.
    if (load.mode == LoadSceneMode::Additive) m_activeScene = previousActive;
    for (std::size_t i = 0; i < m_sceneLoadedListeners.size(); ++i) m_sceneLoadedListeners[i](*raw);
    --m_callbackDepth;
}

void World::UnloadScene(std::unique_ptr<Scene> scene)
{
    if (!scene) return;
    TeardownRoots(*scene);
    scene.reset();
}

// Frees nothing itself: UnloadScene then drops the scene, and the destructor clears m_roots.
void World::TeardownRoots(Scene& scene)
{
    // Callbacks first for every object, then the memory, so OnDestroy can still look at its neighbours.
    for (std::size_t i = 0; i < scene.m_roots.size(); ++i) Teardown(*scene.m_roots[i]);
}

} // namespace engine
