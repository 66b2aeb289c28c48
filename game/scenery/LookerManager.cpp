/*
 * Looks once at the direct children, when this component first runs, and gives those active at
 * that moment a `LookerScript`.
 */
#include "game/scenery/LookerManager.h"

#include "engine/core/GameObject.h"
#include "game/scenery/LookerScript.h"

void LookerManager::Start()
{
    engine::GameObject* self = gameObject();
    for (std::size_t i = 0; i < self->GetChildCount(); ++i)
    {
        engine::GameObject* child = self->GetChild(i);
        if (child->activeSelf()) child->AddComponent<LookerScript>();
    }
}
