#pragma once

#include "engine/core/EngineProcessState.h"
#include "engine/render/Lighting.h"

namespace engine
{

/// The scene's light, ambient term and fog, shared by every camera. Scenes set it when they load.
class RenderSettings
{
public:
    static Lighting& lighting()
    {
        static Lighting& lighting = ModuleState().Hold<Lighting>();
        return lighting;
    }
};

} // namespace engine
