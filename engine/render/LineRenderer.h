#pragma once

#include "engine/core/Component.h"
#include "engine/render/Gradient.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/StripPoint.h"

#include <vector>

namespace engine
{

/// A camera-facing line through a list of points, in world space or in the object's own space.
class LineRenderer : public Component, public IWorldRenderer
{
public:
    bool useWorldSpace = true;
    /// Joins the last point back to the first.
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    /// Colour along the line, from the first point (0) to the last (1).
    Gradient colorGradient{Color::white(), Color::white()};
    int sortingLayer = 0;

    std::size_t positionCount() const { return m_positions.size(); }
    void SetPositionCount(std::size_t count) { m_positions.resize(count); }
    /// Out-of-range indices are ignored.
    void SetPosition(std::size_t index, const Vector3& position);
    Vector3 GetPosition(std::size_t index) const { return index < m_positions.size() ? m_positions[index] : Vector3{}; }
    void SetPositions(std::vector<Vector3> positions) { m_positions = std::move(positions); }

    void Submit(WorldRenderQueue& queue) override;

protected:
    void OnEnable() override { RenderRegistry::Add(static_cast<IWorldRenderer*>(this)); }
    void OnDisable() override { RenderRegistry::Remove(static_cast<IWorldRenderer*>(this)); }

private:
    std::vector<Vector3> m_positions;
    std::vector<StripPoint> m_strip;
};

} // namespace engine
