#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine
{

/// One directional light, an ambient term and optional linear distance fog: the whole lighting model of
/// the flat-shaded world.
struct Lighting
{
    /// The direction the light travels (from the sun towards the ground).
    Vector3 direction = Vector3(0.35f, -1.0f, 0.55f).normalized();
    Color lightColor = Color::white();
    float intensity = 0.75f;
    Color ambient = Color(0.45f, 0.45f, 0.5f, 1.0f);

    bool fog = false;
    Color fogColor = Color::white();
    /// Fog starts at `fogStart` units from the camera and hides everything from `fogEnd` on.
    float fogStart = 60.0f;
    float fogEnd = 300.0f;

    /// The colour of a face with the given albedo and unit normal, seen `depth` units away. Alpha is kept.
    Color Shade(const Color& albedo, const Vector3& normal, float depth) const;
    /// Only the fog, for unlit things (particles, trails, billboards).
    Color ApplyFog(const Color& color, float depth) const;
};

} // namespace engine
