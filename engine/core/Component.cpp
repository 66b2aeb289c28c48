/*
 * Ties a component to the object it is made for and passes its enabling, its routines and its
 * removal on to the current World.
 */
#include "engine/core/Component.h"

#include "engine/core/World.h"
#include "engine/log/EngineLog.h"

#include <cstdlib>

namespace engine
{

Component::Component() : m_gameObject(detail::g_constructingOwner)
{
    if (!m_gameObject)
    {
        EngineLog::Error("components are made with GameObject::AddComponent");
        std::abort();
    }
}

Component::~Component()
{
    // Without a current World there is nothing to unregister from, so destruction goes on quietly.
    if (World* world = World::Current()) world->Forget(*this);
}

Transform& Component::transform() const
{
    return m_gameObject->transform();
}

void Component::SetEnabled(bool enabled)
{
    if (m_enabled == enabled) return;
    // Set before the World is told, so that it sees the new state; setting the same value again
    // sends no notice.
    m_enabled = enabled;
    World::Get().OnEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const
{
    return m_enabled && m_gameObject->activeInHierarchy();
}

void Component::Update()
{
    m_noUpdate = true;
}

void Component::LateUpdate()
{
    m_noLateUpdate = true;
}

CoroutineHandle Component::StartCoroutine(Coroutine routine)
{
    return World::Get().StartRoutine(*this, std::move(routine));
}

void Component::StopCoroutine(CoroutineHandle routine)
{
    World::Get().Routines().Stop(*this, routine);
}

void Component::StopAllCoroutines()
{
    World::Get().Routines().StopAll(*this);
}

} // namespace engine
