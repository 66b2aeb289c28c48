/*
 * Edits and measures a mesh's shared vertex and face lists. Operations that move or add vertices
 * finish by recomputing the bounding sphere, while recolouring leaves it alone.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace engine
{

Vector3 Mesh::FaceNormal(const MeshFace& face) const
{
    const Vector3& a = vertices[face.a];
    return Vector3::Cross(vertices[face.b] - a, vertices[face.c] - a).normalized();
}

void Mesh::Merge(const Mesh& part, const Pose& pose)
{
    const auto offset = static_cast<std::uint32_t>(vertices.size());
    vertices.reserve(vertices.size() + part.vertices.size());
    for (const Vector3& v : part.vertices) vertices.push_back(pose.Apply(v));
    faces.reserve(faces.size() + part.faces.size());
    for (MeshFace f : part.faces)
    {
        // A part's indices count from its own first vertex. Merged into a mesh of 8 vertices, its
        // face 0, 1, 2 becomes 8, 9, 10.
        f.a += offset;
        f.b += offset;
        f.c += offset;
        faces.push_back(f);
    }
    // The flag belongs to the whole mesh, so one double-sided part makes all the merged faces
    // double-sided.
    doubleSided = doubleSided || part.doubleSided;
    RecalculateBounds();
}

void Mesh::Transform(const Pose& pose)
{
    for (Vector3& v : vertices) v = pose.Apply(v);
    RecalculateBounds();
}

void Mesh::SetColor(const Color& color)
{
    for (MeshFace& f : faces) f.color = color;
}

void Mesh::RecalculateBounds()
{
    if (vertices.empty())
    {
        m_boundsCenter = Vector3::zero();
        m_boundsRadius = 0.0f;
        return;
    }
    Vector3 lo = vertices.front();
    Vector3 hi = lo;
    for (const Vector3& v : vertices)
    {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    // The centre is the middle of the bounding box, not the average vertex, so densely modelled
    // areas do not pull it. The radius then reaches the farthest vertex: a 2 x 2 x 2 box gives the
    // square root of 3.
    m_boundsCenter = (lo + hi) * 0.5f;
    float r2 = 0.0f;
    for (const Vector3& v : vertices) r2 = std::max(r2, (v - m_boundsCenter).sqrMagnitude());
    m_boundsRadius = std::sqrt(r2);
}

} // namespace engine
