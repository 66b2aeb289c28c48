/*
 * Samples a cubic Bezier curve from the control points into m_path, anew on each Update. Start
 * separately looks up the line renderer and gives it the layer.
 */
#include "game/scenery/CurvedPath.h"

#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

void CurvedPath::Start()
{
    if (lineRenderer == nullptr) lineRenderer = GetComponent<engine::LineRenderer>();
    if (lineRenderer != nullptr) lineRenderer->sortingLayer = layerOrder;
}

engine::Vector3 CurvedPath::CalculateCubicBezierPoint(float t, const engine::Vector3& p0, const engine::Vector3& p1,
                                                      const engine::Vector3& p2, const engine::Vector3& p3)
{
    // The four weights add up to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

void CurvedPath::DrawCurve()
{
    // Cleared before the size check, so fewer than three points leave an empty path and not an old
    // one.
    m_path.clear();
    curveCount = static_cast<int>(controlPoints.size()) / 3;
    // Every run uses the same four points, the first one twice: the curve this scene tool has always drawn.
    if (controlPoints.size() < 3) return;
    const engine::Vector3 p0 = controlPoints[0]->position();
    const engine::Vector3 p1 = controlPoints[1]->position();
    const engine::Vector3 p2 = controlPoints[2]->position();
    for (int run = 0; run < curveCount; ++run)
        for (int j = 1; j <= SEGMENT_COUNT; ++j)
        {
            // With 50 segments t runs from 0.02 to 1: the start point is left out and the last
            // sample is p2.
            const float t = static_cast<float>(j) / static_cast<float>(SEGMENT_COUNT);
            m_path.push_back(CalculateCubicBezierPoint(t, p0, p0, p1, p2));
        }
}
