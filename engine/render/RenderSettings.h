#pragma once

#include "engine/render/Lighting.h"

namespace engine
{

/// The scene's light, ambient term and fog, shared by every camera. Scenes set it when they load.
class RenderSettings
{
public:
    static Lighting& lighting() { return s_lighting; }

private:
    static inline Lighting s_lighting;
};

} // namespace engine
