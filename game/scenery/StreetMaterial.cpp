/*
 * Draws a long surface as copies of one tile, reading the current texture offset at each `Submit`
 * to place them.
 */
#include "game/scenery/StreetMaterial.h"

#include "engine/render/WorldRenderQueue.h"

#include <algorithm>
#include <cmath>

float StreetMaterial::PatternShift() const
{
    const float y = mainTextureOffset.y;
    if (wrapMode == TextureWrapMode::Clamp) return std::clamp(y, 0.0f, 1.0f);
    // `floor` rounds down, so negative offsets wrap as well: -0.25 gives 0.75.
    return y - std::floor(y);
}

void StreetMaterial::Submit(engine::WorldRenderQueue& queue)
{
    if (!tile) return;
    const engine::Transform& t = transform();
    const engine::Vector3 scale = t.lossyScale();
    const engine::Quaternion rotation = t.rotation();
    const float shift = PatternShift();
    // One repeat before the start too, so that a shifted pattern still covers the whole length.
    for (int k = -1; k < tileCount; ++k)
    {
        // With a length of 40 and a shift of 0.75 the copies start at -10, 30, 70 and so on.
        const float z = (static_cast<float>(k) + shift) * tileLength;
        queue.AddMesh(*tile, {t.TransformPoint({0.0f, 0.0f, z}), rotation, scale}, engine::Color::white(),
                      sortingLayer);
    }
}
