#pragma once

#include "engine/math/Vector3.h"
#include "foundation/TSingleton.h"

#include <vector>

namespace engine
{
class LineRenderer;
class Transform;
} // namespace engine

/// A guide curve through scene points, for laying out a scene: runs of cubic Bezier points rebuilt
/// every frame. The running game reads none of them.
class CurvedPath : public TSingleton<CurvedPath>
{
public:
    std::vector<engine::Transform*> controlPoints;
    /// Its own object's when not set.
    engine::LineRenderer* lineRenderer = nullptr;
    std::vector<engine::Vector3> m_path;
    int curveCount = 0;
    int layerOrder = 0;
    int SEGMENT_COUNT = 50;

    /// The cubic Bezier point at t of p0..p3.
    static engine::Vector3 CalculateCubicBezierPoint(float t, const engine::Vector3& p0, const engine::Vector3& p1,
                                                     const engine::Vector3& p2, const engine::Vector3& p3);
    /// Rebuilds m_path from the control points.
    void DrawCurve();

protected:
    void Start() override;
    void Update() override { DrawCurve(); }
};
