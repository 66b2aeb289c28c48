#pragma once

#include <string>

namespace Nuvari::Utils
{

/// A banner's size: width and height in the network's units, or one of the named sizes (description only).
class AdsBannerSize
{
public:
    /// A custom size: width and height, described as "CUSTOM".
    AdsBannerSize(int width, int height) : width(width), height(height), description("CUSTOM") {}
    /// A named size; width and height stay 0.
    explicit AdsBannerSize(std::string description) : description(std::move(description)) {}

    static const AdsBannerSize& BANNER();
    static const AdsBannerSize& LARGE();
    static const AdsBannerSize& RECTANGLE();
    static const AdsBannerSize& SMART();

    const std::string& Description() const { return description; }
    int Width() const { return width; }
    int Height() const { return height; }

private:
    int width = 0;
    int height = 0;
    std::string description;
};

} // namespace Nuvari::Utils
