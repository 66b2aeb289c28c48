/*
 * Generates simple solids and flat sheets as indexed triangles. Each builder adds its vertices
 * first, then faces that refer to them by index, and finally computes the bounds. Corner order is
 * not worked out by hand: the triangle helper compares each normal with a reference point and
 * flips the triangle if needed. Solids pass a point in their interior, while flat shapes pass one
 * behind the side that should be visible.
 */
#include "engine/render/MeshBuilder.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine
{

namespace
{
std::uint32_t AddVertex(Mesh& mesh, const Vector3& v)
{
    mesh.vertices.push_back(v);
    return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
}

/// Two triangles for the convex quad a-b-c-d (in order around its edge).
void AddQuadOutward(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, const Color& color,
                    const Vector3& inside)
{
    // Split along the diagonal a-c, with each half turned on its own. The corners may run either
    // way round, but listing them crosswise would make the halves overlap.
    MeshBuilder::AddTriangleOutward(mesh, a, b, c, color, inside);
    MeshBuilder::AddTriangleOutward(mesh, a, c, d, color, inside);
}

// With 4 segments, i = 1 is a quarter turn and gives (0, y, radius). Callers wrap their indices
// instead of adding a point at i = segments, so the last side shares the first side's vertices.
Vector3 OnCircle(float radius, float y, int i, int segments)
{
    const float angle = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}
} // namespace

// The three indices must already exist in `mesh`. `inside` must lie off the triangle's plane; on
// it the dot product is zero and the given order simply stays.
void MeshBuilder::AddTriangleOutward(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, const Color& color,
                                     const Vector3& inside)
{
    const Vector3& pa = mesh.vertices[a];
    const Vector3 n = Vector3::Cross(mesh.vertices[b] - pa, mesh.vertices[c] - pa);
    const Vector3 centroid = (pa + mesh.vertices[b] + mesh.vertices[c]) / 3.0f;
    // A negative value means that the normal points towards `inside`. Exchanging two corners
    // reverses the cross product and so the facing.
    if (Vector3::Dot(n, centroid - inside) < 0.0f) std::swap(b, c);
    mesh.faces.push_back({a, b, c, color});
}

Mesh MeshBuilder::Box(const Vector3& size, const Color& color)
{
    Mesh mesh;
    const Vector3 h = size * 0.5f;
    // The bits of i choose the signs: corner 5 (binary 101) is at +x, -y, +z.
    for (int i = 0; i < 8; ++i) AddVertex(mesh, {(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z});
    // Corner index bits: 1 = +x, 2 = +y, 4 = +z; each side lists its corners around its edge.
    const std::uint32_t sides[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                       {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
    for (const auto& s : sides) AddQuadOutward(mesh, s[0], s[1], s[2], s[3], color, Vector3::zero());
    mesh.RecalculateBounds();
    return mesh;
}

Mesh MeshBuilder::Cylinder(float radius, float height, int segments, const Color& color)
{
    Mesh mesh;
    // Fewer than three sides would enclose no volume.
    segments = std::max(segments, 3);
    const float y0 = -height * 0.5f;
    const float y1 = height * 0.5f;
    // Bottom and top vertices alternate, so column i has its bottom at 2i and its top at 2i + 1;
    // the face loop relies on this.
    for (int i = 0; i < segments; ++i)
    {
        AddVertex(mesh, OnCircle(radius, y0, i, segments));
        AddVertex(mesh, OnCircle(radius, y1, i, segments));
    }
    const std::uint32_t bottom = AddVertex(mesh, {0, y0, 0});
    const std::uint32_t top = AddVertex(mesh, {0, y1, 0});
    for (int i = 0; i < segments; ++i)
    {
        const auto a = static_cast<std::uint32_t>(2 * i);
        // The remainder closes the ring: with 8 segments, the last side (i = 7) joins column 7 to
        // column 0.
        const auto b = static_cast<std::uint32_t>(2 * ((i + 1) % segments));
        AddQuadOutward(mesh, a, b, b + 1, a + 1, color, Vector3::zero());
        AddTriangleOutward(mesh, bottom, a, b, color, {0, 0, 0});
        AddTriangleOutward(mesh, top, a + 1, b + 1, color, {0, 0, 0});
    }
    mesh.RecalculateBounds();
    return mesh;
}

Mesh MeshBuilder::Cone(float radius, float height, int segments, const Color& color)
{
    Mesh mesh;
    segments = std::max(segments, 3);
    const float y0 = -height * 0.5f;
    for (int i = 0; i < segments; ++i) AddVertex(mesh, OnCircle(radius, y0, i, segments));
    const std::uint32_t base = AddVertex(mesh, {0, y0, 0});
    const std::uint32_t tip = AddVertex(mesh, {0, height * 0.5f, 0});
    // The centroid of a cone lies a quarter of the way up; any point inside will do.
    const Vector3 inside{0, y0 + height * 0.25f, 0};
    // Each step adds one slanted side and one wedge of the base; both use the same rim edge, so no
    // gap can open between them.
    for (int i = 0; i < segments; ++i)
    {
        const auto a = static_cast<std::uint32_t>(i);
        const auto b = static_cast<std::uint32_t>((i + 1) % segments);
        AddTriangleOutward(mesh, tip, a, b, color, inside);
        AddTriangleOutward(mesh, base, a, b, color, inside);
    }
    mesh.RecalculateBounds();
    return mesh;
}

Mesh MeshBuilder::Sphere(float radius, int segments, int rings, const Color& color)
{
    Mesh mesh;
    segments = std::max(segments, 3);
    // Two bands are the minimum: they leave one ring of vertices between the poles.
    rings = std::max(rings, 2);
    const std::uint32_t south = AddVertex(mesh, {0, -radius, 0});
    // Rings 0 and `rings` are left out because their radius would shrink to nothing; a single
    // vertex stands for each pole.
    for (int r = 1; r < rings; ++r)
    {
        // Measured from the south pole: with 4 rings, r = 2 is a quarter of a full turn, which
        // puts that ring on the equator.
        const float polar = Mathf::PI * static_cast<float>(r) / static_cast<float>(rings);
        const float y = -radius * std::cos(polar);
        const float ringRadius = radius * std::sin(polar);
        for (int i = 0; i < segments; ++i) AddVertex(mesh, OnCircle(ringRadius, y, i, segments));
    }
    const std::uint32_t north = AddVertex(mesh, {0, radius, 0});
    // Ring 1 starts at index 1, right after the south pole. With 8 segments, ring 2 and i = 3 give
    // 1 + 8 + 3 = 12.
    auto at = [segments](int ring, int i) {
        return static_cast<std::uint32_t>(1 + (ring - 1) * segments + (i % segments));
    };
    for (int i = 0; i < segments; ++i)
    {
        AddTriangleOutward(mesh, south, at(1, i), at(1, i + 1), color, Vector3::zero());
        AddTriangleOutward(mesh, north, at(rings - 1, i), at(rings - 1, i + 1), color, Vector3::zero());
        // Joins neighbouring rings only, as the pole fans cover the ends. With 2 rings it does not
        // run, and the two fans meet at the single ring.
        for (int r = 1; r + 1 < rings; ++r)
            AddQuadOutward(mesh, at(r, i), at(r, i + 1), at(r + 1, i + 1), at(r + 1, i), color, Vector3::zero());
    }
    mesh.RecalculateBounds();
    return mesh;
}

Mesh MeshBuilder::Quad(float width, float height, const Color& color)
{
    Mesh mesh;
    const float w = width * 0.5f;
    const float h = height * 0.5f;
    AddVertex(mesh, {-w, -h, 0});
    AddVertex(mesh, {w, -h, 0});
    AddVertex(mesh, {w, h, 0});
    AddVertex(mesh, {-w, h, 0});
    // The reference point is on the +z side, which turns both triangles towards -z.
    AddQuadOutward(mesh, 0, 1, 2, 3, color, {0, 0, 1});
    mesh.RecalculateBounds();
    return mesh;
}

Mesh MeshBuilder::Plane(float width, float depth, const Color& color, int tilesX, int tilesZ)
{
    Mesh mesh;
    tilesX = std::max(tilesX, 1);
    tilesZ = std::max(tilesZ, 1);
    // Tiles share corners, so each direction needs one more vertex than it has tiles: 2 x 1 tiles
    // take 3 x 2 = 6 vertices, stored row by row along x.
    for (int z = 0; z <= tilesZ; ++z)
        for (int x = 0; x <= tilesX; ++x)
            AddVertex(mesh, {width * (static_cast<float>(x) / static_cast<float>(tilesX) - 0.5f), 0.0f,
                             depth * (static_cast<float>(z) / static_cast<float>(tilesZ) - 0.5f)});
    // A row holds tilesX + 1 vertices, not tilesX: with 2 tiles across, corner (1, 1) is index 4.
    auto at = [tilesX](int x, int z) { return static_cast<std::uint32_t>(z * (tilesX + 1) + x); };
    // The reference point below the sheet makes every tile face up.
    for (int z = 0; z < tilesZ; ++z)
        for (int x = 0; x < tilesX; ++x)
            AddQuadOutward(mesh, at(x, z), at(x + 1, z), at(x + 1, z + 1), at(x, z + 1), color, {0, -1, 0});
    mesh.RecalculateBounds();
    return mesh;
}

} // namespace engine
