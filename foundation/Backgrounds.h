#pragma once

#include <array>
#include <string_view>

/// The backgrounds the game offers, in the order of the background page. A background's pictures are
/// "ui/bg_" + name (the full page) and "ui/thumb_" + name (its button, "_locked" appended while locked).
/// The menu builds its background records from this list and the local ad network its house
/// advertisements, so a background added here is offered and advertised alike.
namespace Backgrounds
{

struct Entry
{
    int id;
    std::string_view name;
    /// Completed songs that unlock it; 0: free from the first launch.
    int songsToUnlock;
};

inline constexpr std::array<Entry, 5> LIST = {{
    {1, "forest", 0},
    {2, "beach", 1},
    {3, "sunset", 3},
    {4, "night", 5},
    {5, "winter", 6},
}};

} // namespace Backgrounds
