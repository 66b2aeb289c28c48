/*
 * Hands the mesh with its object's world pose to the queue, unless there is none or details are
 * off.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/WorldRenderQueue.h"

namespace engine
{

void MeshRenderer::Submit(WorldRenderQueue& queue)
{
    if (!mesh || (detail && !queue.drawDetails)) return;
    const Transform& t = transform();
    queue.AddMesh(*mesh, {t.position(), t.rotation(), t.lossyScale()}, color, sortingLayer);
}

} // namespace engine
