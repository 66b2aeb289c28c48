#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WeakRef.h"
#include "foundation/PlatformLog.h"

/// A scene component of which the first one created is registered and later ones remove themselves at
/// once (the ad mediation, the user-properties tracker, the attribution service). `Instance()` logs
/// `T::MISSING_INSTANCE` at error level while none is registered; a class without its own text logs the
/// one the game has always written for these components.
template <class T> class RegisteredComponent : public engine::Component
{
public:
    static constexpr const char* MISSING_INSTANCE = "InterstitialManager instance is null, is this an error?";

    static T* Instance()
    {
        T* registered = s_instance.Get();
        if (!registered) PlatformLog::Error(T::MISSING_INSTANCE);
        return registered;
    }
    /// True while one is registered; asks without logging.
    static bool IsInstanceValid() { return s_instance.IsAlive(); }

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
