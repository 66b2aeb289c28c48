#pragma once

#include <span>

namespace engine
{

/// A window's or a display's rectangle on the desktop, in points (origin top-left, y down).
struct WindowRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    constexpr bool operator==(const WindowRect&) const = default;
};

/// Where a window restored at `saved` opens: there, when enough of it to grab and move it shows on one of
/// `displays`; otherwise (a display unplugged, a smaller screen, a damaged value) centred on the first
/// display, the primary one. Its top edge (the title bar) never opens above the display it shows on, unless
/// a display above holds it. With no display known it stays where it was saved.
WindowRect KeepOnScreen(const WindowRect& saved, std::span<const WindowRect> displays);

} // namespace engine
