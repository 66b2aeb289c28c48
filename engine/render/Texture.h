#pragma once

#include <memory>

namespace engine
{

/// An image the backend can draw. The backend derives from it and keeps its own handle; game code
/// only reads the size. Texture coordinates everywhere in the engine run 0..1 with the origin at the
/// image's bottom-left corner (v up), like screen points.
class Texture
{
public:
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return m_width; }
    int height() const { return m_height; }

protected:
    Texture(int width, int height) : m_width(width), m_height(height) {}

private:
    int m_width;
    int m_height;
};

/// A texture owned by the backend that may be released while others still point at it: it empties
/// then (and when the backend closes), so nobody draws with a freed texture.
using TextureRef = std::weak_ptr<const Texture>;

} // namespace engine
