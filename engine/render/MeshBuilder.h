#pragma once

#include "engine/render/Mesh.h"

namespace engine
{

/// Low-poly primitives, centred on the origin unless stated. Merge them with `Mesh::Merge` to build
/// figures from parts.
class MeshBuilder
{
public:
    /// A box with the given edge lengths.
    static Mesh Box(const Vector3& size, const Color& color);
    /// An upright cylinder (axis y) with `segments` sides, capped.
    static Mesh Cylinder(float radius, float height, int segments, const Color& color);
    /// An upright cone, base at y = -height/2, tip at +height/2.
    static Mesh Cone(float radius, float height, int segments, const Color& color);
    /// A sphere of `segments` slices around y and `rings` bands from pole to pole.
    static Mesh Sphere(float radius, int segments, int rings, const Color& color);
    /// A flat rectangle in the xy plane facing -z (towards a camera looking along +z).
    static Mesh Quad(float width, float height, const Color& color);
    /// A flat rectangle in the xz plane facing up, split into tiles so that painter's sorting of a long
    /// ground stays right for things standing on it.
    static Mesh Plane(float width, float depth, const Color& color, int tilesX = 1, int tilesZ = 1);

    /// Appends the triangle a-b-c to `mesh`, turned so that its normal points away from `inside`.
    static void AddTriangleOutward(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, const Color& color,
                                   const Vector3& inside);
};

} // namespace engine
