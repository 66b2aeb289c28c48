#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WeakRef.h"
#include "foundation/PlatformLog.h"

/// A scene component of which the first one created is registered and later ones remove themselves at
/// once. `Instance()` logs an error while none is registered; the message is the one the game has
/// always written for these components.
template <class T> class RegisteredComponent : public engine::Component
{
public:
    static T* Instance()
    {
        T* registered = s_instance.Get();
        if (!registered) PlatformLog::Error("InterstitialManager instance is null, is this an error?");
        return registered;
    }

protected:
    /// True for the registered one; a later one has already asked to be removed.
    bool Register()
    {
        if (T* registered = s_instance.Get(); registered && registered != this)
        {
            engine::Destroy(this);
            return false;
        }
        s_instance = static_cast<T*>(this);
        return true;
    }
    void Awake() override { Register(); }
    void OnDestroy() override
    {
        if (s_instance.Get() == this) s_instance.Reset();
    }

private:
    static inline engine::WeakRef<T> s_instance;
};
