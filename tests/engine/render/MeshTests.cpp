/*
 * Checks generated meshes by their geometry: triangle counts, the direction of their faces and
 * their bounds. The solids share one table-driven test, while Merge and Transform are checked
 * through the centre and radius that result.
 */
#include "engine/render/MeshBuilder.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{
struct Solid
{
    const char* name;
    Mesh mesh;
    std::size_t triangles;
};

// Counts follow from the segments. Box: 6 sides x 2. Cylinder: 8 x (2 side + 2 cap) = 32. Cone: 6
// x (1 side + 1 base) = 12. Sphere: 8 at each pole plus two middle rings of 16 = 48.
std::vector<Solid> Solids()
{
    return {{"box", MeshBuilder::Box({1, 2, 3}, Color::red()), 12},
            {"cylinder", MeshBuilder::Cylinder(1, 2, 8, Color::red()), 32},
            {"cone", MeshBuilder::Cone(1, 2, 6, Color::red()), 12},
            {"sphere", MeshBuilder::Sphere(1, 8, 4, Color::red()), 48}};
}
} // namespace

TEST(MeshBuilder, ClosedSolidsHaveOutwardFacesAndTheExpectedTriangleCount)
{
    for (const Solid& s : Solids())
    {
        EXPECT_EQ(s.mesh.triangleCount(), s.triangles) << s.name;
        // Every primitive is convex and holds the origin, so each face must point away from it.
        for (const MeshFace& f : s.mesh.faces)
        {
            const Vector3 centroid = (s.mesh.vertices[f.a] + s.mesh.vertices[f.b] + s.mesh.vertices[f.c]) / 3.0f;
            // The sign alone matters, so neither vector needs unit length.
            EXPECT_GT(Vector3::Dot(s.mesh.FaceNormal(f), centroid), 0.0f) << s.name;
        }
    }
}

TEST(MeshBuilder, FlatShapesFaceTheirDocumentedSide)
{
    const Mesh quad = MeshBuilder::Quad(2, 1, Color::white());
    // Facing -z means facing a viewer who looks along +z.
    for (const MeshFace& f : quad.faces) EXPECT_NEAR(quad.FaceNormal(f).z, -1.0f, 1e-5f);
    const Mesh plane = MeshBuilder::Plane(10, 82, Color::white(), 2, 8);
    EXPECT_EQ(plane.triangleCount(), 2u * 2u * 8u);
    for (const MeshFace& f : plane.faces) EXPECT_NEAR(plane.FaceNormal(f).y, 1.0f, 1e-5f);
}

TEST(Mesh, MergeMovesPartsKeepsColoursAndGrowsBounds)
{
    Mesh figure = MeshBuilder::Box({1, 1, 1}, Color::red());
    figure.Merge(MeshBuilder::Sphere(0.5f, 6, 3, Color::blue()), {{0, 2, 0}, Quaternion::identity(), {1, 1, 1}});
    EXPECT_EQ(figure.triangleCount(), 12u + 24u);
    // Merged faces are appended, so the box's stay in front.
    EXPECT_EQ(figure.faces.front().color, Color::red());
    EXPECT_EQ(figure.faces.back().color, Color::blue());
    // Faces of the second part point at its own vertices.
    EXPECT_GE(figure.faces.back().a, 8u);
    // The box spans y from -0.5 to 0.5 and the moved sphere from 1.5 to 2.5. Together that is -0.5
    // to 2.5: centre 1, half-height 1.5, which the radius must at least cover.
    EXPECT_NEAR(figure.boundsCenter().y, 1.0f, 1e-4f);
    EXPECT_GE(figure.boundsRadius(), 1.5f);
}

TEST(Mesh, TransformRotatesAndScales)
{
    Mesh box = MeshBuilder::Box({2, 2, 2}, Color::white());
    box.Transform({{0, 0, 5}, Quaternion::Euler(0, 90, 0), {2, 2, 2}});
    EXPECT_NEAR(box.boundsCenter().z, 5.0f, 1e-4f);
    // Scaling takes the half-side from 1 to 2, so a corner is sqrt(4 + 4 + 4) from the centre. The
    // centre stays at 5 because the move is not scaled.
    EXPECT_NEAR(box.boundsRadius(), std::sqrt(12.0f), 1e-3f);
}
