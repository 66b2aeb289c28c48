#pragma once

#include "engine/math/Color.h"

#include <vector>

namespace engine
{

/// Colour over a 0..1 range (a particle's life, a trail's length): keys blended linearly, the first and
/// last key held beyond their times.
class Gradient
{
public:
    struct Key
    {
        float time = 0.0f;
        Color color;
    };

    Gradient() = default;
    /// A blend from `start` at 0 to `end` at 1.
    Gradient(const Color& start, const Color& end) : m_keys{{0.0f, start}, {1.0f, end}} {}
    /// Keys in any order; they are sorted by time.
    explicit Gradient(std::vector<Key> keys);

    /// White when there are no keys.
    Color Evaluate(float t) const;
    const std::vector<Key>& keys() const { return m_keys; }

private:
    std::vector<Key> m_keys;
};

} // namespace engine
