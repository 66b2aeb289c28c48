#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderRegistry.h"

#include <memory>

/// How a surface pattern behaves past the end of one repeat.
enum class TextureWrapMode
{
    Repeat,
    Clamp,
};

/// A street surface drawn as a repeating pattern: `tile` (one repeat, `tileLength` units along +z from
/// its origin) laid `tileCount` times along the object's +z. The texture offset shifts the pattern along
/// the surface, in repeats; with `Repeat` it wraps, with `Clamp` the pattern stops at either end.
class StreetMaterial : public engine::Component, public engine::IWorldRenderer
{
public:
    std::shared_ptr<const engine::Mesh> tile;
    float tileLength = 10.0f;
    int tileCount = 30;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;
    /// y runs along the surface: lowering it moves the pattern towards -z.
    engine::Vector2 mainTextureOffset;
    int sortingLayer = 0;

    /// How far the pattern is shifted, in repeats, after wrapping or clamping: 0 to 1.
    float PatternShift() const;
    void Submit(engine::WorldRenderQueue& queue) override;

protected:
    void OnEnable() override { engine::RenderRegistry::Add(static_cast<engine::IWorldRenderer*>(this)); }
    void OnDisable() override { engine::RenderRegistry::Remove(static_cast<engine::IWorldRenderer*>(this)); }
};
