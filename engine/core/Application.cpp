/*
 * Forwards the game's platform queries to the current World and to the services registered through
 * SetServices.
 */
#include "engine/core/Application.h"

#include "engine/core/IHaptics.h"
#include "engine/core/World.h"

namespace engine
{

bool Application::isPlaying()
{
    return World::Current() != nullptr;
}

NetworkReachability Application::internetReachability()
{
    return s_reachability ? s_reachability->GetReachability() : NetworkReachability::NotReachable;
}

void Application::PulseMediumHaptic()
{
    if (s_haptics) s_haptics->PulseMedium();
}

void Application::SetServices(IHaptics* haptics, IReachability* reachability)
{
    // Both pointers are borrowed: replace them or pass null before the services are destroyed.
    s_haptics = haptics;
    s_reachability = reachability;
}

} // namespace engine
