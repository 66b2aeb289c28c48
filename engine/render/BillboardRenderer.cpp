/*
 * Queues one billboard at the object's position, its size multiplied by the object's x and y
 * scale.
 */
#include "engine/render/BillboardRenderer.h"

#include "engine/render/WorldRenderQueue.h"

namespace engine
{

void BillboardRenderer::Submit(WorldRenderQueue& queue)
{
    const Vector3 scale = transform().lossyScale();
    queue.AddBillboard(texture, transform().position(), {size.x * scale.x, size.y * scale.y}, color, sortingLayer, uv);
}

} // namespace engine
