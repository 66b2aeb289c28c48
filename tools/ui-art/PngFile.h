#pragma once

#include "tools/ui-art/Image.h"

#include <optional>
#include <string>

namespace uiart
{

/// Writes images as PNG through SDL_image; no window or video device is needed.
class PngFile
{
public:
    /// Returns an empty string on success, else the reason it failed.
    static std::string Save(const Image& image, const std::string& path);
    /// Reads a PNG back; none when the file is missing or unreadable.
    static std::optional<Image> Load(const std::string& path);
};

} // namespace uiart
