/*
 * Shakes a position along offsets that are drawn once and then only interpolated. MakePath uses
 * the random source to fill m_path, and Evaluate adds the offset for the eased time to the start
 * value. The same eased time therefore gives the same position for as long as the path stands.
 */
#include "engine/tween/ShakeTweenCore.h"

#include <algorithm>
#include <cmath>

namespace engine::detail
{
namespace
{
/// `direction` turned by a random angle of up to `maxDegrees` about a random axis across it.
Vector3 TurnRandomly(const Vector3& direction, float maxDegrees, std::minstd_rand& random)
{
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    Vector3 axis = Vector3::Cross(direction, {unit(random), unit(random), unit(random)}).normalized();
    // The cross product vanishes when the random vector is parallel to direction. The tests tell a
    // unit axis from a zero one, and forward serves when direction lies along right.
    if (axis.sqrMagnitude() < 0.5f) axis = Vector3::Cross(direction, Vector3::right()).normalized();
    if (axis.sqrMagnitude() < 0.5f) axis = Vector3::forward();
    return Quaternion::AngleAxis(unit(random) * maxDegrees, axis) * direction;
}
} // namespace

void ShakeTweenCore::MakePath(float duration, const Vector3& strength, int vibrato, float randomness, bool fadeOut,
                              std::minstd_rand& random)
{
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    // The count includes the closing zero point: 10 a second for 0.5 seconds makes 5. At least two
    // keeps the division by count - 1 valid.
    const int count = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    m_path.clear();
    Vector3 direction = strength.normalized();
    if (direction.sqrMagnitude() > 0.0f) direction = TurnRandomly(direction, randomness, random);
    for (int i = 0; i < count - 1; ++i)
    {
        // With 5 points the sizes are 1, 0.75, 0.5 and 0.25, followed by the zero point.
        const float size = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count - 1) : 1.0f;
        m_path.push_back(Vector3::Scale(direction, strength) * size);
        // Starting from the opposite direction makes the shake swing from side to side.
        direction = TurnRandomly(-direction, randomness, random);
    }
    m_path.push_back(Vector3::zero());
}

Vector3 ShakeTweenCore::Evaluate(float eased, int /*loop*/) const
{
    if (m_path.empty()) return m_start;
    const auto count = static_cast<float>(m_path.size());
    const float x = std::clamp(eased, 0.0f, 1.0f) * count;
    // At eased 1 the index would lie one past the end; held at the last point, the fraction
    // becomes 1 and the offset zero. With 5 points, eased 0.5 gives x = 2.5, halfway between
    // points 1 and 2.
    const auto index = std::min(static_cast<std::size_t>(x), m_path.size() - 1);
    const Vector3 from = index == 0 ? Vector3::zero() : m_path[index - 1];
    Vector3 value = m_start + Vector3::LerpUnclamped(from, m_path[index], x - static_cast<float>(index));
    if (m_snapping) value = Snapped(value);
    return value;
}

void ShakeTweenCore::Reset()
{
    ValueTweenCore::Reset();
    m_snapping = false;
    m_path.clear();
}

} // namespace engine::detail
