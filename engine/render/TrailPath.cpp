#include "engine/render/TrailPath.h"

#include "engine/math/Mathf.h"

namespace engine
{

void TrailPath::Update(const Vector3& position, double now)
{
    while (!m_points.empty() && now - m_points.front().birth > time) m_points.pop_front();
    if (!emitting) return;
    // The head moves with the object; a new head is left behind once it is far enough from the last.
    if (m_points.size() >= 2 && Vector3::Distance(m_points[m_points.size() - 2].position, position) < minVertexDistance)
    {
        m_points.back() = {position, now};
        return;
    }
    m_points.push_back({position, now});
}

void TrailPath::BuildStrip(double now, std::vector<StripPoint>& out) const
{
    out.clear();
    for (auto it = m_points.rbegin(); it != m_points.rend(); ++it)
    {
        const float age = time > 0.0f ? static_cast<float>((now - it->birth) / time) : 1.0f;
        const float t = Mathf::Clamp01(age);
        out.push_back({it->position, Mathf::LerpUnclamped(startWidth, endWidth, t), colorGradient.Evaluate(t)});
    }
}

} // namespace engine
