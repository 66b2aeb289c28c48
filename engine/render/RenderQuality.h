#pragma once

#include "engine/core/EngineProcessState.h"

namespace engine
{

/// How much of the world each frame draws: a frame's cost falls with it. The start values draw
/// everything; a quality level of the game lowers them.
struct RenderQuality
{
    /// World triangles smaller than this many square pixels are left out.
    float minTriangleArea = 0.25f;
    /// Share of every camera's far clip plane that is drawn.
    float drawDistance = 1.0f;
    /// Share of the live particles drawn (the simulation itself is untouched).
    float particleShare = 1.0f;
    /// Whether renderers marked as details (soft shadows under the figures) are drawn.
    bool details = true;

    bool operator==(const RenderQuality&) const = default;

    static RenderQuality& Current()
    {
        static RenderQuality& quality = ModuleState().Hold<RenderQuality>();
        return quality;
    }
};

} // namespace engine
