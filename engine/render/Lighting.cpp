/*
 * Computes a face's colour from ambient plus directional light, then passes it through the same
 * fog step that unlit things call directly.
 */
#include "engine/render/Lighting.h"

#include "engine/math/Mathf.h"

#include <algorithm>

namespace engine
{

Color Lighting::Shade(const Color& albedo, const Vector3& normal, float depth) const
{
    // Negated because `direction` points away from the light; faces turned away get 0, leaving
    // only ambient.
    const float diffuse = std::max(0.0f, -Vector3::Dot(normal, direction)) * intensity;
    const Color lit{Mathf::Clamp01(albedo.r * (ambient.r + lightColor.r * diffuse)),
                    Mathf::Clamp01(albedo.g * (ambient.g + lightColor.g * diffuse)),
                    Mathf::Clamp01(albedo.b * (ambient.b + lightColor.b * diffuse)), albedo.a};
    return ApplyFog(lit, depth);
}

Color Lighting::ApplyFog(const Color& color, float depth) const
{
    if (!fog) return color;
    const float t = Mathf::InverseLerp(fogStart, fogEnd, depth);
    const Color mixed = Color::LerpUnclamped(color, fogColor, t);
    // The blend mixes alpha too, so the original is put back.
    return mixed.WithAlpha(color.a);
}

} // namespace engine
