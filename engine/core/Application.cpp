#include "engine/core/Application.h"

#include "engine/core/IHaptics.h"

namespace engine
{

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
    s_haptics = haptics;
    s_reachability = reachability;
}

} // namespace engine
