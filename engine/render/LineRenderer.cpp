/*
 * Turns the stored points into a strip of positions, widths and colours for the render queue,
 * reusing one buffer between calls.
 */
#include "engine/render/LineRenderer.h"

#include "engine/math/Mathf.h"
#include "engine/render/WorldRenderQueue.h"

namespace engine
{

void LineRenderer::SetPosition(std::size_t index, const Vector3& position)
{
    if (index < m_positions.size()) m_positions[index] = position;
}

void LineRenderer::Submit(WorldRenderQueue& queue)
{
    const std::size_t n = m_positions.size();
    if (n < 2) return;
    m_strip.clear();
    // A loop visits the first point again at t = 1. Widths and colours are spread by point index,
    // not by distance: four looped points step by 0.25.
    const std::size_t total = loop ? n + 1 : n;
    for (std::size_t i = 0; i < total; ++i)
    {
        const Vector3& local = m_positions[i % n];
        const float t = static_cast<float>(i) / static_cast<float>(total - 1);
        m_strip.push_back({useWorldSpace ? local : transform().TransformPoint(local),
                           Mathf::LerpUnclamped(startWidth, endWidth, t), colorGradient.Evaluate(t)});
    }
    queue.AddStrip(m_strip, sortingLayer);
}

} // namespace engine
