#pragma once

#include "engine/core/ComponentType.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <vector>

namespace engine
{

class GameObject;
class Transform;

/// Base of all game logic. Make one by deriving and overriding the lifecycle steps you need, and attach it
/// with `gameObject->AddComponent<MyComponent>(args...)`. The engine calls, in this order:
///   Awake      once, when the object is first active (at once if it already is; after the whole template
///              or scene has been built when the component comes from Instantiate or a scene load)
///   OnEnable   each time the component becomes active and enabled
///   Start      once, before the first Update, at the start of the next frame's update step
///   Update     every frame, then LateUpdate every frame after all Updates and routines
///   OnDisable  each time it stops being active and enabled (also before OnDestroy)
///   OnDestroy  once, at the end of the frame in which it or its object was destroyed (only if Awake ran)
/// and OnApplicationFocus / OnApplicationPause / OnApplicationQuit when the app's state changes.
/// Deactivating the object stops every routine the component started.
class Component : public Object
{
public:
    ~Component() override;

    GameObject* gameObject() const { return m_gameObject; }
    Transform& transform() const;

    /// The component's own switch; Update and LateUpdate run only while enabled and the object is active.
    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;

    /// Starts a routine owned by this component and runs it at once up to its first wait. Fails with a
    /// logged error (and an empty handle) when the object is inactive.
    CoroutineHandle StartCoroutine(Coroutine routine);
    /// Stops a routine this component started; stopping a finished routine does nothing.
    void StopCoroutine(CoroutineHandle routine);
    void StopAllCoroutines();

protected:
    Component();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    /// Not overriding Update keeps the component out of the per-frame list: the base version notices that
    /// it was called and takes the component out. So an override must not call Component::Update().
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// The window gained or lost the input focus (active and enabled components only, like the two below).
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    /// The app was sent to the background (true) or came back (false).
    virtual void OnApplicationPause(bool /*paused*/) {}
    /// The app is about to end, before every object is destroyed.
    virtual void OnApplicationQuit() {}

private:
    friend class World;
    friend class GameObject;
    friend class CoroutineScheduler;
    friend class DispatchList;
    friend std::uint32_t detail::ComponentConcreteType(const Component&);

    static constexpr std::uint32_t NONE = UINT32_MAX;

    GameObject* m_gameObject;
    std::uint32_t m_typeIndex = 0;
    std::uint32_t m_updateIndex = NONE;     // position in the Update list
    std::uint32_t m_lateUpdateIndex = NONE; // position in the LateUpdate list
    std::uint32_t m_firstRoutine = NONE;    // routines this component started, linked in the scheduler
    bool m_enabled = true;
    bool m_awakeCalled = false;
    bool m_live = false; // OnEnable delivered and OnDisable not yet
    bool m_startCalled = false;
    bool m_startQueued = false;
    bool m_deferredAwake = false; // built inside Instantiate or a scene load: wait for the whole build
    bool m_destroyed = false;     // OnDestroy ran; the memory goes at once
    bool m_noUpdate = false;      // the base Update ran, so the type has none
    bool m_noLateUpdate = false;
};

} // namespace engine

// Game code that derives a component nearly always needs the object too; the forwarding templates above
// are defined at the end of GameObject.h.
#include "engine/core/GameObject.h"
