#include "engine/core/WindowPlacement.h"

#include <algorithm>

namespace engine
{

namespace
{
// The part of a window that must show on a display to count as on screen: about a title bar's height and
// a hand's width of it (all of a window smaller than that).
constexpr int VISIBLE_WIDTH = 100;
constexpr int VISIBLE_HEIGHT = 40;

bool ShowsOn(const WindowRect& window, const WindowRect& display)
{
    const int x0 = std::max(window.x, display.x);
    const int y0 = std::max(window.y, display.y);
    const int x1 = std::min(window.x + window.width, display.x + display.width);
    const int y1 = std::min(window.y + window.height, display.y + display.height);
    return x1 - x0 >= std::min(VISIBLE_WIDTH, window.width) && y1 - y0 >= std::min(VISIBLE_HEIGHT, window.height);
}
} // namespace

WindowRect KeepOnScreen(const WindowRect& saved, std::span<const WindowRect> displays)
{
    if (displays.empty()) return saved;
    const auto on =
        std::find_if(displays.begin(), displays.end(), [&](const WindowRect& d) { return ShowsOn(saved, d); });
    if (saved.width > 0 && saved.height > 0 && on != displays.end())
    {
        // A window sized to the whole screen was noted with its title bar above it: that bar comes back
        // down onto the display, unless another display above holds it.
        const int middle = saved.x + saved.width / 2;
        const bool held = std::any_of(displays.begin(), displays.end(), [&](const WindowRect& d) {
            return d.y <= saved.y && saved.y < d.y + d.height && d.x <= middle && middle < d.x + d.width;
        });
        WindowRect place = saved;
        if (!held && place.y < on->y) place.y = on->y;
        return place;
    }
    const WindowRect& primary = displays.front();
    const int width = std::clamp(saved.width, 1, std::max(1, primary.width));
    const int height = std::clamp(saved.height, 1, std::max(1, primary.height));
    return {primary.x + (primary.width - width) / 2, primary.y + (primary.height - height) / 2, width, height};
}

} // namespace engine
