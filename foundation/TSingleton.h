#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WeakRef.h"

/// Base of the scene managers (`MusicManager`, `UserDataManager`, ...): the first object of a kind to be
/// created registers itself and is reached through `T::Instance()`; a later one destroys its whole scene
/// object at creation. With `m_IsNeedDestroy` false (the default) the registered object survives scene
/// loads; with true it lives and dies with its scene, and the next scene's copy registers itself.
///
/// Registration happens in Awake. Objects built by a scene or a template run Awake after the build, so the
/// scene may set `m_IsNeedDestroy` right after AddComponent; elsewhere add the component to an inactive
/// object, set the field, then activate it. A subclass that overrides Awake or OnDestroy calls the base
/// first; `IsInstance()` tells a duplicate that it is on its way out.
template <class T> class TSingleton : public engine::Component
{
public:
    /// The registered object. With none registered, the first active T in the loaded scenes is registered
    /// (without changing whether it survives scene loads); nullptr when there is none.
    static T* Instance()
    {
        if (T* registered = m_Instance.Get()) return registered;
        T* found = engine::FindObjectOfType<T>();
        m_Instance = found;
        return found;
    }

    /// Set on the object in the scene: true keeps the object to its scene.
    bool m_IsNeedDestroy = false;
    /// The `m_IsNeedDestroy` of the last object of this kind that was created.
    static inline bool m_IsNeedDestroyRef = false;

protected:
    bool IsInstance() const { return m_Instance.Get() == this; }

    void Awake() override
    {
        m_IsNeedDestroyRef = m_IsNeedDestroy;
        T* registered = m_Instance.Get();
        // An Instance() lookup may have registered this object before its Awake ran; it still
        // gets its survival mark then.
        if (!registered || registered == this)
        {
            m_Instance = static_cast<T*>(this);
            if (!m_IsNeedDestroyRef) engine::DontDestroyOnLoad(gameObject());
        }
        else
            engine::Destroy(gameObject());
    }

    void OnDestroy() override
    {
        if (IsInstance()) m_Instance.Reset();
    }

private:
    static inline engine::WeakRef<T> m_Instance;
};
