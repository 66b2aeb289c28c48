#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderRegistry.h"

namespace engine
{

class Texture;

/// A picture (or a plain rectangle) in the world at its object's position, always facing the camera.
class BillboardRenderer : public Component, public IWorldRenderer
{
public:
    /// Nullptr draws a plain rectangle of `color`.
    const Texture* texture = nullptr;
    /// In world units, multiplied by the object's scale.
    Vector2 size{1.0f, 1.0f};
    Color color = Color::white();
    /// The part of the texture shown.
    Rect uv{0, 0, 1, 1};
    int sortingLayer = 0;

    void Submit(WorldRenderQueue& queue) override;

protected:
    void OnEnable() override { RenderRegistry::Add(static_cast<IWorldRenderer*>(this)); }
    void OnDisable() override { RenderRegistry::Remove(static_cast<IWorldRenderer*>(this)); }
};

} // namespace engine
