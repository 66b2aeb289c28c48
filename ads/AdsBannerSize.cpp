#include "ads/AdsBannerSize.h"

namespace Nuvari::Utils
{

// Made on first use and shared from then on.
const AdsBannerSize& AdsBannerSize::BANNER()
{
    static const AdsBannerSize size("BANNER");
    return size;
}
const AdsBannerSize& AdsBannerSize::LARGE()
{
    static const AdsBannerSize size("LARGE");
    return size;
}
const AdsBannerSize& AdsBannerSize::RECTANGLE()
{
    static const AdsBannerSize size("RECTANGLE");
    return size;
}
const AdsBannerSize& AdsBannerSize::SMART()
{
    static const AdsBannerSize size("SMART");
    return size;
}

} // namespace Nuvari::Utils
