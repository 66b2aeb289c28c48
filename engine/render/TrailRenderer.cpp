/*
 * Records its object's position after each frame's updates and queues the path as a ribbon on
 * Submit; both steps read the same clock, so point ages stay on one scale.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/render/WorldRenderQueue.h"

namespace engine
{

void TrailRenderer::OnEnable()
{
    path.Clear();
    RenderRegistry::Add(static_cast<IWorldRenderer*>(this));
}

void TrailRenderer::OnDisable()
{
    RenderRegistry::Remove(static_cast<IWorldRenderer*>(this));
    path.Clear();
}

void TrailRenderer::LateUpdate()
{
    path.Update(transform().position(), Time::timeAsDouble());
}

void TrailRenderer::Submit(WorldRenderQueue& queue)
{
    path.BuildStrip(Time::timeAsDouble(), m_strip);
    queue.AddStrip(m_strip, sortingLayer);
}

} // namespace engine
