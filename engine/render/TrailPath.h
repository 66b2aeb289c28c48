#pragma once

#include "engine/render/Gradient.h"
#include "engine/render/StripPoint.h"

#include <deque>
#include <vector>

namespace engine
{

/// The recent path of a moving object, for a trail that fades behind it. The owner feeds the object's
/// position with the current time every frame; points older than `time` drop off the tail.
class TrailPath
{
public:
    /// Seconds a point stays.
    float time = 0.3f;
    /// A new point is laid only after the object moved this far from the last one.
    float minVertexDistance = 0.1f;
    float startWidth = 0.3f;
    float endWidth = 0.0f;
    /// Colour from the head (0) to the tail (1).
    Gradient colorGradient{Color::white(), Color::white().WithAlpha(0.0f)};
    /// While false no new points are laid; the trail left behind still fades.
    bool emitting = true;

    void Update(const Vector3& position, double now);
    void Clear() { m_points.clear(); }
    std::size_t positionCount() const { return m_points.size(); }

    /// The ribbon as of `now`, head first; replaces the content of `out`.
    void BuildStrip(double now, std::vector<StripPoint>& out) const;

private:
    struct TimedPoint
    {
        Vector3 position;
        double birth = 0.0;
    };
    std::deque<TimedPoint> m_points; // oldest first; the back follows the object
};

} // namespace engine
