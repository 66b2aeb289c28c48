/*
 * The Add calls turn their input into screen-space vertices in m_vertices and record an Item for
 * each range they append; Flush then sorts the items alone and copies their ranges out. Begin has
 * to run first in a frame, since it sets the camera, projector and lighting that the others read
 * and empties both lists. Meshes and particles collect triangles in m_scratch with a depth run for
 * each face or particle, and CommitSortedRuns orders and empties them. Ribbons borrow the same
 * scratch array but keep their path order, so each user must leave it empty for the next.
 */
#include "engine/render/WorldRenderQueue.h"

#include "engine/math/Mathf.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSimulation.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine
{

namespace
{
/// A rotation-and-scale matrix, cheaper per vertex than a quaternion.
struct Mat3
{
    // Indexed as row, then column; column j is the object's axis j after rotation and scaling.
    float m[3][3];

    // Multiplies each column of the quaternion's rotation matrix by one scale component, so the
    // scale acts along the object's own axes before the rotation. The formula expects a unit
    // quaternion. With no rotation and a scale of (2, 3, 4) it yields just 2, 3, 4 on the
    // diagonal.
    static Mat3 FromRotationScale(const Quaternion& q, const Vector3& s)
    {
        const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
        const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
        const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
        return {{{(1 - 2 * (yy + zz)) * s.x, 2 * (xy - wz) * s.y, 2 * (xz + wy) * s.z},
                 {2 * (xy + wz) * s.x, (1 - 2 * (xx + zz)) * s.y, 2 * (yz - wx) * s.z},
                 {2 * (xz - wy) * s.x, 2 * (yz + wx) * s.y, (1 - 2 * (xx + yy)) * s.z}}};
    }
    Vector3 operator*(const Vector3& v) const
    {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
};

// Gives the factor by which a bounding sphere must grow under an uneven scale. Signs are dropped
// because a mirrored axis stretches just as far: (1, -3, 2) gives 3.
float MaxAbs(const Vector3& v)
{
    return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
}

// Vertices are not shared between triangles, so a disc costs three per side, 18 in all.
constexpr int DISC_SIDES = 6;
} // namespace

// Resets the per-frame state and works out the projection constants once, so that projecting a
// point later takes no trigonometry. The vectors are cleared, not released, and keep their
// capacity for the next frame.
void WorldRenderQueue::Begin(const CameraProjection& camera, const Lighting& lighting)
{
    m_camera = camera;
    const float w = static_cast<float>(camera.pixelWidth());
    const float h = static_cast<float>(camera.pixelHeight());
    // Half the view's height at depth 1 (perspective) or in world units (orthographic).
    const float halfH =
        camera.orthographic ? camera.orthographicSize : std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
    // For a perspective view 600 pixels high with a 90 degree field of view, halfH is 1 and scaleY
    // is 300, so a point at y = 1 and depth 2 lands 150 pixels above the centre.
    m_projector = {!camera.orthographic,
                   w * 0.5f / (halfH * camera.aspect()),
                   h * 0.5f / halfH,
                   w * 0.5f,
                   h * 0.5f + static_cast<float>(camera.pixelOffsetY()),
                   camera.nearClipPlane,
                   h * 0.5f / halfH};
    m_lighting = lighting;
    // Normals are computed in the camera's frame, so the light is turned into it once here instead
    // of turning each normal back to the world.
    m_lighting.direction = camera.rotation.Inverse() * lighting.direction;
    m_stats = {};
    // Without this, a frame with no sky would still be cleared to the previous frame's horizon
    // colour.
    m_skyClear.reset();
    m_items.clear();
    m_vertices.clear();
}

// Tests a bounding sphere given in the camera's frame, where z is the depth ahead. It errs towards
// keeping: a sphere near a corner of the view can pass each plane's test and still be invisible.
bool WorldRenderQueue::IsOutsideView(const Vector3& c, float r) const
{
    if (c.z + r < m_camera.nearClipPlane || c.z - r > m_camera.farClipPlane) return true;
    if (m_camera.orthographic)
    {
        const float halfH = m_camera.orthographicSize;
        const float halfW = halfH * m_camera.aspect();
        return std::fabs(c.x) - r > halfW || std::fabs(c.y) - r > halfH;
    }
    const float tanH = std::tan(m_camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
    const float tanW = tanH * m_camera.aspect();
    // Distance outside each side plane through the eye; the planes' normals point out of the view.
    const float invW = 1.0f / std::sqrt(1.0f + tanW * tanW);
    // These factors turn the offsets below into true distances from the slanted planes, so they
    // can be compared with the radius. With a tangent of 1, a centre at x = 5, z = 3 lies (5 - 3)
    // * 0.707 = 1.41 outside: radius 1 is culled, radius 2 is kept.
    const float invH = 1.0f / std::sqrt(1.0f + tanH * tanH);
    return (std::fabs(c.x) - tanW * c.z) * invW > r || (std::fabs(c.y) - tanH * c.z) * invH > r;
}

// Projection divides by depth, so anything behind the near plane has to be cut off before it. The
// triangle is walked edge by edge, keeping the corners in front and adding a point wherever an
// edge crosses the plane.
void WorldRenderQueue::AppendClipped(const Vector3 (&corners)[3], const Color& color)
{
    const float nearZ = m_camera.nearClipPlane;
    DrawVertex vertex = DrawVertex::Make({}, color); // the colour is converted once per triangle
    const auto first = static_cast<std::uint32_t>(m_scratch.size());
    if (corners[0].z >= nearZ && corners[1].z >= nearZ && corners[2].z >= nearZ)
    {
        // Wholly in front, by far the common case.
        const Vector2 a = m_projector.Project(corners[0]);
        const Vector2 b = m_projector.Project(corners[1]);
        const Vector2 c = m_projector.Project(corners[2]);
        // A triangle far smaller than a pixel covers a pixel centre only by luck; software GL pays for
        // each one all the same. Its neighbours cover the spot.
        const float area2 = std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
        // The cross product is twice the area, hence the doubled limit. At the default 0.25, a
        // right triangle with legs of half a pixel gives 0.25 against 0.5 and is dropped.
        // Triangles that cross the near plane do not go through this test.
        if (area2 < minTriangleArea * 2.0f)
        {
            ++m_stats.tiny;
            return;
        }
        for (const Vector2& p : {a, b, c})
        {
            vertex.position = p;
            m_scratch.push_back(vertex);
        }
        m_runs.push_back({(corners[0].z + corners[1].z + corners[2].z) / 3.0f, first, 3});
        return;
    }
    // Cutting a triangle with one plane leaves four corners at most.
    std::array<Vector3, 4> poly;
    std::size_t count = 0;
    for (int i = 0; i < 3; ++i)
    {
        const Vector3& a = corners[i];
        const Vector3& b = corners[(i + 1) % 3];
        const bool aIn = a.z >= nearZ;
        const bool bIn = b.z >= nearZ;
        if (aIn) poly[count++] = a;
        // The ends lie on different sides, so the divisor cannot be zero. With the plane at 0.3, a
        // at depth 0.1 and b at 0.5, the factor is 0.5 and the new point is halfway.
        if (aIn != bIn) poly[count++] = Vector3::LerpUnclamped(a, b, (nearZ - a.z) / (b.z - a.z));
    }
    if (count < 3) return;
    std::array<Vector2, 4> screen;
    float depth = 0.0f;
    for (std::size_t i = 0; i < count; ++i)
    {
        Vector3 p = poly[i];
        p.z = std::max(p.z, nearZ); // rounding may leave a clipped corner a hair in front of the plane
        screen[i] = m_projector.Project(p);
        depth += p.z;
    }
    // A fan from the first corner: three corners give one triangle, four give two. Both go into
    // one run, so sorting cannot separate them.
    for (std::size_t i = 1; i + 1 < count; ++i)
        for (const Vector2& corner : {screen[0], screen[i], screen[i + 1]})
        {
            vertex.position = corner;
            m_scratch.push_back(vertex);
        }
    m_runs.push_back({depth / static_cast<float>(count), first, static_cast<std::uint32_t>(m_scratch.size()) - first});
}

// Expects m_scratch and m_runs to hold the triangles of a single object. Copying the runs out in
// sorted order leaves the object as one contiguous range, so Flush can move it as a whole.
void WorldRenderQueue::CommitSortedRuns(int layer, float depth, const Texture* texture)
{
    std::sort(m_runs.begin(), m_runs.end(), [](const SortedRun& a, const SortedRun& b) { return a.depth > b.depth; });
    Item item{layer,
              depth,
              static_cast<std::uint32_t>(m_items.size()),
              texture,
              static_cast<std::uint32_t>(m_vertices.size()),
              0};
    for (const SortedRun& run : m_runs)
        m_vertices.insert(m_vertices.end(), m_scratch.begin() + run.first, m_scratch.begin() + run.first + run.count);
    item.vertexCount = static_cast<std::uint32_t>(m_vertices.size()) - item.firstVertex;
    // Emptied before the early return, so that an object with nothing visible leaves no remains
    // for the next one.
    m_runs.clear();
    m_scratch.clear();
    if (item.vertexCount == 0) return;
    m_stats.triangles += item.vertexCount / 3;
    m_items.push_back(item);
}

// Takes vertices that are already in drawing order, unlike CommitSortedRuns.
void WorldRenderQueue::PushItem(int layer, float depth, const Texture* texture, std::span<const DrawVertex> vertices)
{
    if (vertices.empty()) return;
    // The item must be recorded before the vertices are appended, because its range starts at the
    // current end of m_vertices.
    m_items.push_back({layer, depth, static_cast<std::uint32_t>(m_items.size()), texture,
                       static_cast<std::uint32_t>(m_vertices.size()), static_cast<std::uint32_t>(vertices.size())});
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
    m_stats.triangles += vertices.size() / 3;
}

// Culls by bounding sphere first, then moves all vertices to the camera's frame once, so that
// faces sharing a vertex do not transform it again. Each remaining face is tested for side, shaded
// with a single colour and handed to AppendClipped.
void WorldRenderQueue::AddMesh(const Mesh& mesh, const Pose& pose, const Color& tint, int sortingLayer)
{
    ++m_stats.objects;
    const Quaternion toView = m_camera.rotation.Inverse();
    const Vector3 center = toView * (pose.Apply(mesh.boundsCenter()) - m_camera.position);
    if (mesh.faces.empty() || IsOutsideView(center, mesh.boundsRadius() * MaxAbs(pose.scale)))
    {
        ++m_stats.culled;
        return;
    }
    // The camera's inverse rotation is folded into the matrix, so one multiplication and one
    // addition take a vertex from the mesh straight to the camera's frame.
    const Mat3 linear = Mat3::FromRotationScale(toView * pose.rotation, pose.scale);
    const Vector3 offset = toView * (pose.position - m_camera.position);
    m_viewVertices.resize(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) m_viewVertices[i] = linear * mesh.vertices[i] + offset;
    // A mirroring scale turns every face inside out.
    const bool mirrored = pose.scale.x * pose.scale.y * pose.scale.z < 0.0f;
    const float farZ = m_camera.farClipPlane;
    const float nearZ = m_camera.nearClipPlane;

    for (const MeshFace& face : mesh.faces)
    {
        const Vector3 corners[3] = {m_viewVertices[face.a], m_viewVertices[face.b], m_viewVertices[face.c]};
        // A face is skipped only when all its corners are beyond the same plane. One that
        // straddles the near plane is clipped later; one that straddles the far plane is drawn
        // whole.
        if (corners[0].z < nearZ && corners[1].z < nearZ && corners[2].z < nearZ) continue;
        if (corners[0].z > farZ && corners[1].z > farZ && corners[2].z > farZ) continue;
        Vector3 normal = Vector3::Cross(corners[1] - corners[0], corners[2] - corners[0]).normalized();
        if (mirrored) normal = -normal;
        // Facing the camera: the normal points back towards the eye (or against the view axis).
        const float facing = m_camera.orthographic ? -normal.z : -Vector3::Dot(normal, corners[0]);
        // Zero means the face is seen edge-on and has no area on the screen. The back of a
        // double-sided mesh gets its normal turned round, so it is lit as the side the viewer
        // sees.
        if (facing <= 0.0f)
        {
            if (!mesh.doubleSided) continue;
            normal = -normal;
        }
        // This depth is for shading; AppendClipped works out the sorting depth itself, after any
        // clipping.
        const float depth = (corners[0].z + corners[1].z + corners[2].z) / 3.0f;
        AppendClipped(corners, m_lighting.Shade(face.color * tint, normal, depth));
    }
    // The whole mesh is placed among other objects by its centre alone. A long road may have its
    // centre nearer than an object standing on it and would then be painted over it, which a lower
    // sorting layer prevents.
    CommitSortedRuns(sortingLayer, center.z, nullptr);
}

// Only the centre is projected; the size is then scaled to pixels at that depth, so the rectangle
// stays upright on the screen and parallel to it.
void WorldRenderQueue::AddBillboard(const Texture* texture, const Vector3& center, const Vector2& size,
                                    const Color& color, int sortingLayer, const Rect& uv)
{
    ++m_stats.objects;
    const Vector3 c = m_camera.WorldToCameraPoint(center);
    // Judged by the centre's depth alone: the rectangle is dropped whole, not clipped, and one
    // that lies off to the side is still submitted.
    if (c.z > m_camera.farClipPlane || c.z < m_projector.nearZ)
    {
        ++m_stats.culled;
        return;
    }
    const Vector2 s = m_projector.Project(c);
    const float ppu = m_projector.PixelsPerUnitAt(c.z);
    const Vector2 h{size.x * ppu * 0.5f, size.y * ppu * 0.5f};
    const Color tinted = m_lighting.ApplyFog(color, c.z);
    // The corners run from bottom left to bottom right, top right and top left. ExtendToSides
    // reads the first and third vertices of the quad, so this order must stay.
    const DrawVertex a = DrawVertex::Make({s.x - h.x, s.y - h.y}, tinted, {uv.xMin(), uv.yMin()});
    const DrawVertex b = DrawVertex::Make({s.x + h.x, s.y - h.y}, tinted, {uv.xMax(), uv.yMin()});
    const DrawVertex d = DrawVertex::Make({s.x + h.x, s.y + h.y}, tinted, {uv.xMax(), uv.yMax()});
    const DrawVertex e = DrawVertex::Make({s.x - h.x, s.y + h.y}, tinted, {uv.xMin(), uv.yMax()});
    const DrawVertex quad[6] = {a, b, d, a, d, e};
    PushItem(sortingLayer, c.z, texture, quad);
    // Six vertices are never an empty span, so PushItem has surely added an item and the last one
    // is this billboard.
    m_items.back().billboard = true;
}

// The share is met only as closely as a whole step allows: 0.3 draws every third particle, while
// 0.7 rounds to a step of 1 and draws them all. The floor of 0.01 prevents a division by zero and
// limits the step to 100.
void WorldRenderQueue::AddParticles(const ParticleSimulation& particles, const Texture* texture, int sortingLayer)
{
    ++m_stats.objects;
    if (particles.particleCount() == 0) return;
    float depthSum = 0.0f;
    // Every n-th particle stands for the n of its neighbours, so a lower share thins evenly.
    const std::size_t stride =
        particleShare >= 1.0f ? 1 : static_cast<std::size_t>(std::lround(1.0f / std::max(particleShare, 0.01f)));
    std::size_t index = 0;
    for (const ParticleSimulation::Particle& p : particles.particles())
    {
        // The index also counts particles that are out of view, so which ones are picked does not
        // change as the camera moves.
        if (index++ % stride != 0) continue;
        const Vector3 c = m_camera.WorldToCameraPoint(p.position);
        if (c.z > m_camera.farClipPlane || c.z < m_projector.nearZ) continue;
        const Vector2 s = m_projector.Project(c);
        const float radius = particles.SizeOf(p) * 0.5f * m_projector.PixelsPerUnitAt(c.z);
        const Color color = m_lighting.ApplyFog(particles.ColorOf(p), c.z);
        if (radius <= 0.0f || color.a <= 0.0f) continue;
        const auto first = static_cast<std::uint32_t>(m_scratch.size());
        if (texture != nullptr)
        {
            const DrawVertex a = DrawVertex::Make({s.x - radius, s.y - radius}, color, {0, 0});
            const DrawVertex b = DrawVertex::Make({s.x + radius, s.y - radius}, color, {1, 0});
            const DrawVertex d = DrawVertex::Make({s.x + radius, s.y + radius}, color, {1, 1});
            const DrawVertex e = DrawVertex::Make({s.x - radius, s.y + radius}, color, {0, 1});
            m_scratch.insert(m_scratch.end(), {a, b, d, a, d, e});
        }
        else
        {
            // A low-poly disc, in keeping with the flat-shaded world.
            for (int i = 0; i < DISC_SIDES; ++i)
            {
                const float a0 = 2.0f * Mathf::PI * static_cast<float>(i) / DISC_SIDES;
                const float a1 = 2.0f * Mathf::PI * static_cast<float>(i + 1) / DISC_SIDES;
                // Each side adds a triangle from the centre to two neighbouring points of the rim;
                // one side's end angle is the next side's start, so the disc closes.
                m_scratch.push_back(DrawVertex::Make(s, color));
                m_scratch.push_back(
                    DrawVertex::Make({s.x + radius * std::cos(a0), s.y + radius * std::sin(a0)}, color));
                m_scratch.push_back(
                    DrawVertex::Make({s.x + radius * std::cos(a1), s.y + radius * std::sin(a1)}, color));
            }
        }
        // One run holds all of the particle's vertices, 6 for a quad or 18 for a disc, so they
        // stay together when sorted.
        m_runs.push_back({c.z, first, static_cast<std::uint32_t>(m_scratch.size()) - first});
        depthSum += c.z;
    }
    if (m_runs.empty())
    {
        ++m_stats.culled;
        return;
    }
    // The mean depth covers only the particles that were drawn; those skipped above have no run
    // and add nothing to the sum.
    CommitSortedRuns(sortingLayer, depthSum / static_cast<float>(m_runs.size()), texture);
}

// Walks the path once and passes each unbroken stretch in front of the near plane to AddRibbon. A
// path that dips behind the plane and returns therefore becomes two items, each sorted by its own
// depth.
void WorldRenderQueue::AddStrip(std::span<const StripPoint> points, int sortingLayer)
{
    ++m_stats.objects;
    // Split the points into runs in front of the near plane, adding the crossing points.
    const float nearZ = m_camera.nearClipPlane;
    m_stripView.clear();
    m_stripStyle.clear();
    Vector3 prev;
    for (std::size_t i = 0; i < points.size(); ++i)
    {
        const Vector3 v = m_camera.WorldToCameraPoint(points[i].position);
        if (i > 0 && (prev.z >= nearZ) != (v.z >= nearZ))
        {
            // Width and colour are blended at the same factor as the position, so the cut does not
            // change the ribbon's look. Going from depth 0.5 to 0.1 with the plane at 0.3 gives
            // 0.5, and widths 0.2 and 0.4 meet at 0.3.
            const float t = (nearZ - prev.z) / (v.z - prev.z);
            const StripPoint& a = points[i - 1];
            const StripPoint& b = points[i];
            Vector3 cross = Vector3::LerpUnclamped(prev, v, t);
            // Set exactly, because interpolation may round to slightly off the plane.
            cross.z = nearZ;
            m_stripView.push_back(cross);
            // This entry holds a camera-frame position, while the copied points below keep their
            // world position. AddRibbon takes only width and colour from the style list, so the
            // mixture does no harm.
            m_stripStyle.push_back(
                {cross, Mathf::LerpUnclamped(a.width, b.width, t), Color::LerpUnclamped(a.color, b.color, t)});
            // Going behind the plane, the crossing point ends the stretch; coming back out, it is
            // the first point of a new one.
            if (v.z < nearZ)
            {
                AddRibbon(m_stripView, m_stripStyle, sortingLayer);
                m_stripView.clear();
                m_stripStyle.clear();
            }
        }
        if (v.z >= nearZ)
        {
            m_stripView.push_back(v);
            m_stripStyle.push_back(points[i]);
        }
        prev = v;
    }
    // Draws the stretch still open at the end. If the path ended behind the plane, the lists are
    // empty and AddRibbon returns at once.
    AddRibbon(m_stripView, m_stripStyle, sortingLayer);
}

// The two spans run in parallel: entry i of the style belongs to point i of the view, and all
// points must be at or beyond the near plane. A single point has no direction and draws nothing.
void WorldRenderQueue::AddRibbon(std::span<const Vector3> view, std::span<const StripPoint> style, int layer)
{
    if (view.size() < 2) return;
    std::array<Vector2, 2> prevEdge{};
    float depthSum = 0.0f;
    std::vector<Vector2>& screen = m_stripScreen;
    screen.resize(view.size());
    for (std::size_t i = 0; i < view.size(); ++i) screen[i] = m_projector.Project(view[i]);
    for (std::size_t i = 0; i < view.size(); ++i)
    {
        // The ribbon's sides at each point follow the direction between its neighbours on the screen.
        const Vector2 along = screen[std::min(i + 1, view.size() - 1)] - screen[i == 0 ? 0 : i - 1];
        const float len = along.magnitude();
        // The direction turned by 90 degrees: (3, 4) with length 5 gives (-0.8, 0.6). Neighbours
        // that fall on the same spot have no direction, so a fixed one avoids dividing by zero.
        const Vector2 side = len > 1e-4f ? Vector2{-along.y / len, along.x / len} : Vector2{0, 1};
        const float half = style[i].width * 0.5f * m_projector.PixelsPerUnitAt(view[i].z);
        const Color color = m_lighting.ApplyFog(style[i].color, view[i].z);
        const std::array<Vector2, 2> edge{screen[i] + side * half, screen[i] - side * half};
        if (i > 0)
        {
            const Color prevColor = m_lighting.ApplyFog(style[i - 1].color, view[i - 1].z);
            // Each quad starts from the edge where the previous one ended, so the ribbon has no
            // gaps at its bends.
            const DrawVertex a = DrawVertex::Make(prevEdge[0], prevColor);
            const DrawVertex b = DrawVertex::Make(prevEdge[1], prevColor);
            const DrawVertex c = DrawVertex::Make(edge[1], color);
            const DrawVertex d = DrawVertex::Make(edge[0], color);
            m_scratch.insert(m_scratch.end(), {a, b, c, a, c, d});
        }
        prevEdge = edge;
        depthSum += view[i].z;
    }
    // A ribbon is flat towards the camera: its quads keep their order along the path.
    PushItem(layer, depthSum / static_cast<float>(view.size()), nullptr, m_scratch);
    // PushItem copies the vertices but does not empty the scratch array; left filled, they would
    // be drawn again with the next ribbon.
    m_scratch.clear();
}

// Finds the horizon's height on the screen, then covers the part above it with one quad whose
// colours blend between its lower and upper corners.
float WorldRenderQueue::AddSky(const Color& top, const Color& horizon)
{
    const auto w = static_cast<float>(m_camera.pixelWidth());
    // The view's bottom and top on the target.
    const auto low = static_cast<float>(m_camera.pixelOffsetY());
    const auto h = low + static_cast<float>(m_camera.pixelHeight());
    // The horizon is where level directions ahead of the camera meet the screen.
    Vector3 ahead = m_camera.forward();
    ahead.y = 0.0f;
    // Used when no horizon can be projected, as when looking straight up or down or with an
    // orthographic camera: looking up, the sky fills the view; otherwise there is none.
    float horizonY = m_camera.forward().y > 0.0f ? low : h;
    if (ahead.sqrMagnitude() > 1e-6f && !m_camera.orthographic)
    {
        const Vector3 v = m_camera.rotation.Inverse() * ahead.normalized();
        // A direction can be projected like a point, since in perspective all points along it fall
        // on the same pixel.
        if (v.z > 1e-4f) horizonY = m_projector.Project(v).y;
    }
    // In a view from 0 to 600, a horizon at 750 becomes 600; the quad is then left out and only
    // the clear colour shows.
    horizonY = Mathf::Clamp(horizonY, low, h);
    // Below the horizon the frame is cleared to the horizon colour, which costs nothing to fill.
    m_skyClear = horizon;
    const DrawVertex sky[6] = {DrawVertex::Make({0, horizonY}, horizon),
                               DrawVertex::Make({w, horizonY}, horizon),
                               DrawVertex::Make({w, h}, top),
                               DrawVertex::Make({0, horizonY}, horizon),
                               DrawVertex::Make({w, h}, top),
                               DrawVertex::Make({0, h}, top)};
    if (horizonY < h) PushItem(SKY_LAYER, m_camera.farClipPlane, nullptr, sky);
    return horizonY;
}

// The margin is subtracted from the stored vertices themselves, so a second call with a margin in
// the same frame would shift them twice.
void WorldRenderQueue::Flush(DrawList& list, float margin)
{
    // Projected for the wider view: back into the area's frame, the margins beside it.
    if (margin != 0.0f)
        for (DrawVertex& v : m_vertices) v.position.x -= margin;
    list.clearColor = m_skyClear ? *m_skyClear : m_camera.backgroundColor;
    // The sequence number settles ties. std::sort does not keep the order of equal elements, so
    // without it overlapping objects at the same depth could swap places.
    std::sort(m_items.begin(), m_items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.sequence < b.sequence;
    });
    for (const Item& item : m_items)
    {
        list.AddTriangles(item.texture,
                          std::span<const DrawVertex>(m_vertices).subspan(item.firstVertex, item.vertexCount));
        // Done straight after the item's own triangles, so the extension takes the same place in
        // the painting order.
        if (item.billboard) ExtendToSides(list, item);
    }
}

// Rebuilds the rectangle, its texture area and its colour from the stored vertices. One corner's
// colour is enough, as AddBillboard gives all four the same.
void WorldRenderQueue::ExtendToSides(DrawList& list, const Item& item) const
{
    // The quad's corners are stored bottom-left first and top-right third.
    const DrawVertex& low = m_vertices[item.firstVertex];
    const DrawVertex& high = m_vertices[item.firstVertex + 2];
    const Vector2 size = high.position - low.position;
    const Vector2 uvSize = high.uv - low.uv;
    constexpr float BYTE = 255.0f;
    list.ExtendToSides(item.texture, {low.position.x, low.position.y, size.x, size.y},
                       {low.uv.x, low.uv.y, uvSize.x, uvSize.y},
                       Color(low.r / BYTE, low.g / BYTE, low.b / BYTE, low.a / BYTE));
}

} // namespace engine
