#pragma once

#include <vector>

namespace uiart
{

/// A grey-scale coverage buffer, used to soften shadows and glows.
class AlphaMask
{
public:
    AlphaMask(int width, int height);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    float& At(int x, int y) { return m_values[static_cast<std::size_t>(y) * m_width + x]; }
    float At(int x, int y) const { return m_values[static_cast<std::size_t>(y) * m_width + x]; }

    /// Three box blurs in each direction, close to a Gaussian of about `radius` / 2 deviation.
    /// What lies outside the buffer counts as empty.
    void Blur(float radius);

private:
    void BoxPass(int radius, bool horizontal);

    int m_width;
    int m_height;
    std::vector<float> m_values;
};

} // namespace uiart
