#pragma once

#include "engine/core/Component.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/TrailPath.h"

#include <vector>

namespace engine
{

/// A ribbon that follows its object and fades behind it. Switching the component off hides the trail
/// and forgets it; it starts afresh when switched on again.
class TrailRenderer : public Component, public IWorldRenderer
{
public:
    /// Lifetime, widths, colours and emission of the trail.
    TrailPath path;
    int sortingLayer = 0;

    void Clear() { path.Clear(); }
    void Submit(WorldRenderQueue& queue) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    std::vector<StripPoint> m_strip;
};

} // namespace engine
