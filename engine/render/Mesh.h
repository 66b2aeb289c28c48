#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Pose.h"

#include <cstdint>
#include <vector>

namespace engine
{

/// One triangle of a mesh, its corners ordered so that cross(b - a, c - a) points out of the solid,
/// with the colour of its part. Flat shading needs no per-vertex data beyond the position.
struct MeshFace
{
    std::uint32_t a = 0;
    std::uint32_t b = 0;
    std::uint32_t c = 0;
    Color color = Color::white();
};

/// A low-poly mesh made in code: positions and coloured triangles. Figures are built by merging parts.
class Mesh
{
public:
    std::vector<Vector3> vertices;
    std::vector<MeshFace> faces;
    /// Faces seen from behind are drawn too (flat quads, leaves); closed solids leave this off.
    bool doubleSided = false;

    std::size_t triangleCount() const { return faces.size(); }
    /// The outward normal of a face (unit length; zero for a degenerate face).
    Vector3 FaceNormal(const MeshFace& face) const;

    /// Adds a copy of `part`, moved by `pose`, keeping the part's colours.
    void Merge(const Mesh& part, const Pose& pose = {});
    /// Moves every vertex by `pose`.
    void Transform(const Pose& pose);
    /// Gives every face the same colour.
    void SetColor(const Color& color);

    /// A sphere around all vertices, for culling.
    Vector3 boundsCenter() const { return m_boundsCenter; }
    float boundsRadius() const { return m_boundsRadius; }
    /// Recomputes the bounds; the builders and Merge/Transform call it, direct edits must too.
    void RecalculateBounds();

private:
    Vector3 m_boundsCenter;
    float m_boundsRadius = 0.0f;
};

} // namespace engine
