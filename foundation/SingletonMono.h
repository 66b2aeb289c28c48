#pragma once

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WeakRef.h"
#include "foundation/SimpleClassName.h"

#include <typeinfo>

namespace Nuvari::Utils
{

/// Base of the services made on demand (`DoOnMainThread`, `MessageBus`, `AnalyticService`, ...):
/// `T::Instance()` returns the live object, else the first active T in the loaded scenes, else a new scene
/// object "[@T]" carrying a fresh T. The base never keeps the object across scene loads; a subclass that
/// needs that calls engine::DontDestroyOnLoad itself.
template <class T> class SingletonMono : public engine::Component
{
public:
    static T* Instance()
    {
        T* found = Existing();
        if (!found)
        {
            engine::GameObject* holder = engine::GameObject::Create("[@" + SimpleClassName(typeid(T)) + "]");
            found = holder->AddComponent<T>();
        }
        singleton = found;
        return found;
    }

    /// The live object, else the first active T in the loaded scenes (which becomes the live one), else
    /// nullptr: for a question that must not make one.
    static T* Existing()
    {
        if (T* live = singleton.Get()) return live;
        T* found = engine::FindObjectOfType<T>();
        if (found) singleton = found;
        return found;
    }

    /// Instance(), except that with no game running (tools) it finds and makes nothing: nullptr.
    static T* instance() { return engine::Application::isPlaying() ? Instance() : nullptr; }

    static bool IsInstanceValid() { return singleton.IsAlive(); }

    /// Names the owning object after the class.
    void Reset() { gameObject()->SetName(SimpleClassName(typeid(T))); }

private:
    static inline engine::WeakRef<T> singleton;
};

} // namespace Nuvari::Utils
