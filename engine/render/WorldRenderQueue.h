#pragma once

#include "engine/render/CameraProjection.h"
#include "engine/render/DrawList.h"
#include "engine/render/Lighting.h"
#include "engine/render/Pose.h"
#include "engine/render/StripPoint.h"

#include <optional>
#include <span>
#include <vector>

namespace engine
{

class Mesh;
class ParticleSimulation;
class Texture;

/// Turns one frame of the 3D world into screen-space triangles for a `DrawList`: culls what the camera
/// cannot see, clips at the near plane, shades flat, and sorts back to front (painter's order): by sorting
/// layer first (lower first: sky, then ground, then everything else), then by each object's distance,
/// and within an object by each triangle's distance. Main thread only; reuse one queue every frame.
class WorldRenderQueue
{
public:
    static constexpr int SKY_LAYER = -1000;
    /// For big flat things (road, ground) that everything else stands on.
    static constexpr int GROUND_LAYER = -100;
    static constexpr int DEFAULT_LAYER = 0;

    struct Stats
    {
        std::size_t objects = 0;   ///< submitted
        std::size_t culled = 0;    ///< outside the view
        std::size_t triangles = 0; ///< produced
        std::size_t tiny = 0;      ///< left out for being far below a pixel
    };

    /// Triangles of the world smaller than this many square pixels are left out: far below a pixel, a
    /// triangle covers a pixel centre only by chance, yet software GL pays for each one (a quarter
    /// pixel drops about a quarter of the triangles of a busy road at no visible cost).
    float minTriangleArea = 0.25f;
    /// Share of each particle system's live particles drawn: a lower share draws every n-th one.
    float particleShare = 1.0f;
    /// Whether renderers marked as details submit themselves.
    bool drawDetails = true;

    /// Starts a frame seen through `camera` under `lighting`; forgets the previous frame.
    void Begin(const CameraProjection& camera, const Lighting& lighting);

    void AddMesh(const Mesh& mesh, const Pose& pose, const Color& tint = Color::white(),
                 int sortingLayer = DEFAULT_LAYER);
    /// A camera-facing rectangle of `size` world units around `center`; without a texture a plain colour.
    void AddBillboard(const Texture* texture, const Vector3& center, const Vector2& size, const Color& color,
                      int sortingLayer = DEFAULT_LAYER, const Rect& uv = {0, 0, 1, 1});
    /// A camera-facing ribbon through the points (a line or a trail).
    void AddStrip(std::span<const StripPoint> points, int sortingLayer = DEFAULT_LAYER);
    /// Every live particle as a small disc (or the texture, when given), sorted among themselves.
    void AddParticles(const ParticleSimulation& particles, const Texture* texture = nullptr,
                      int sortingLayer = DEFAULT_LAYER);
    /// A sky that blends from `horizon` at the horizon line to `top` at the top of the screen; below the
    /// line the frame is cleared to the horizon colour (the ground covers it). Returns the horizon's height
    /// on the screen in pixels.
    float AddSky(const Color& top, const Color& horizon);

    /// Appends the sorted frame to `list` and sets its clear colour: the camera's background, or the
    /// horizon colour when a sky was added.
    /// `margin`: the view was projected that many pixels wider on each side than the list's area.
    void Flush(DrawList& list, float margin = 0.0f);

    const Stats& stats() const { return m_stats; }
    const CameraProjection& camera() const { return m_camera; }

private:
    struct Item
    {
        int layer = 0;
        float depth = 0.0f;
        std::uint32_t sequence = 0;
        const Texture* texture = nullptr;
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
        /// A picture facing the camera: one that fills the view also fills the bars beside it.
        bool billboard = false;
    };
    /// A triangle, or the triangles of one particle, to be sorted inside its object.
    struct SortedRun
    {
        float depth;
        std::uint32_t first; // in m_scratch
        std::uint32_t count;
    };

    /// The camera's projection with its constants worked out once per frame.
    struct Projector
    {
        bool perspective = true;
        float scaleX = 1.0f; // screen pixels per unit of x (perspective: at depth 1)
        float scaleY = 1.0f;
        float centerX = 0.0f;
        float centerY = 0.0f;
        float nearZ = 0.3f;
        float pixelsPerUnit = 1.0f; // at depth 1 (perspective) or anywhere (orthographic)

        Vector2 Project(const Vector3& p) const
        {
            const float inv = perspective ? 1.0f / p.z : 1.0f;
            return {centerX + p.x * scaleX * inv, centerY + p.y * scaleY * inv};
        }
        float PixelsPerUnitAt(float depth) const { return perspective ? pixelsPerUnit / depth : pixelsPerUnit; }
    };

    bool IsOutsideView(const Vector3& viewCenter, float radius) const;
    /// Clips a camera-frame triangle at the near plane and appends the visible part to m_scratch as one run.
    void AppendClipped(const Vector3 (&corners)[3], const Color& color);
    /// Sorts m_scratch's runs back to front and moves them into a new item.
    void CommitSortedRuns(int layer, float depth, const Texture* texture);
    void PushItem(int layer, float depth, const Texture* texture, std::span<const DrawVertex> vertices);
    void ExtendToSides(DrawList& list, const Item& item) const;
    void AddRibbon(std::span<const Vector3> viewPoints, std::span<const StripPoint> style, int layer);

    CameraProjection m_camera;
    Projector m_projector;
    std::optional<Color> m_skyClear; // the horizon colour once a sky was added
    Lighting m_lighting;             // direction turned into the camera's frame
    Stats m_stats;
    std::vector<Item> m_items;
    std::vector<DrawVertex> m_vertices;
    // Scratch, kept between frames to avoid allocations.
    std::vector<Vector3> m_viewVertices;
    std::vector<DrawVertex> m_scratch;
    std::vector<SortedRun> m_runs;
    std::vector<Vector3> m_stripView;
    std::vector<StripPoint> m_stripStyle;
    std::vector<Vector2> m_stripScreen;
};

} // namespace engine
