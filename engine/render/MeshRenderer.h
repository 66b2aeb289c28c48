#pragma once

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderRegistry.h"

#include <memory>

namespace engine
{

/// Draws a mesh where its object stands, flat shaded, tinted by `color` (alpha fades it).
class MeshRenderer : public Component, public IWorldRenderer
{
public:
    /// Shared: every pooled copy of a template draws the same mesh, built once.
    std::shared_ptr<const Mesh> mesh;
    Color color = Color::white();
    /// Lower layers draw first (see WorldRenderQueue: the road on the ground layer).
    int sortingLayer = 0;
    /// A detail (a soft shadow) that lower quality levels leave out.
    bool detail = false;

    explicit MeshRenderer(std::shared_ptr<const Mesh> m = nullptr, const Color& tint = Color::white())
        : mesh(std::move(m)), color(tint)
    {
    }

    void Submit(WorldRenderQueue& queue) override;

protected:
    void OnEnable() override { RenderRegistry::Add(static_cast<IWorldRenderer*>(this)); }
    void OnDisable() override { RenderRegistry::Remove(static_cast<IWorldRenderer*>(this)); }
};

} // namespace engine
