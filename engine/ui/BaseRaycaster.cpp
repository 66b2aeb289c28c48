/*
 * Lists a raycaster with the event system while it is enabled, unless it opts out.
 */
#include "engine/ui/BaseRaycaster.h"

#include "engine/ui/EventSystem.h"

namespace engine::ui
{

void BaseRaycaster::OnEnable()
{
    if (registersWithEventSystem()) EventSystem::current()->AddRaycaster(this);
}

void BaseRaycaster::OnDisable()
{
    EventSystem::current()->RemoveRaycaster(this);
}

} // namespace engine::ui
