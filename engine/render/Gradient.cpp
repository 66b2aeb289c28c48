/*
 * Turns a handful of timed colours into one for each t; the lookup depends on the constructor
 * having sorted the keys.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

namespace engine
{

Gradient::Gradient(std::vector<Key> keys) : m_keys(std::move(keys))
{
    // Stable, so keys sharing a time keep their given order: two at 0.5 make a hard step.
    std::stable_sort(m_keys.begin(), m_keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float t) const
{
    if (m_keys.empty()) return Color::white();
    if (t <= m_keys.front().time) return m_keys.front().color;
    for (std::size_t i = 1; i < m_keys.size(); ++i)
    {
        const Key& hi = m_keys[i];
        if (t <= hi.time)
        {
            const Key& lo = m_keys[i - 1];
            const float span = hi.time - lo.time;
            return Color::LerpUnclamped(lo.color, hi.color, span > 0.0f ? (t - lo.time) / span : 1.0f);
        }
    }
    return m_keys.back().color;
}

} // namespace engine
