/*
 * Checks KeepOnScreen, which takes a saved window rectangle and the current displays and returns
 * where the window should open. A window with enough still showing keeps its place, one out of
 * reach is centred on the first display, and one whose top is slightly too high is moved down.
 */
#include "engine/core/WindowPlacement.h"

#include <gtest/gtest.h>
#include <vector>

using engine::WindowRect;

TEST(WindowPlacement, AWindowOffEveryDisplayComesBackCentredOnThePrimaryOne)
{
    // A laptop screen with a second monitor to its right.
    const std::vector<WindowRect> displays = {{0, 0, 1920, 1080}, {1920, 0, 2560, 1440}};
    struct Case
    {
        const char* what;
        WindowRect saved;
        WindowRect expected;
    };
    // Centring 900x700 on 1920x1080 gives x = (1920 - 900) / 2 = 510 and y = (1080 - 700) / 2 =
    // 190. At x = -800 a strip 100 wide still shows and the place is kept; the corner case shows
    // just 20 by 10.
    const Case cases[] = {
        {"on the primary display", {100, 50, 900, 700}, {100, 50, 900, 700}},
        {"on the second display", {2500, 200, 900, 700}, {2500, 200, 900, 700}},
        {"across both", {1500, 100, 900, 700}, {1500, 100, 900, 700}},
        {"mostly off the left edge, its right part still grabbable", {-800, 100, 900, 700}, {-800, 100, 900, 700}},
        {"where the second monitor was unplugged", {5000, 300, 900, 700}, {510, 190, 900, 700}},
        {"only a corner showing", {-880, 1070, 900, 700}, {510, 190, 900, 700}},
        {"above every display", {100, -2000, 900, 700}, {510, 190, 900, 700}},
        {"larger than the primary display, off it", {-5000, 0, 4000, 3000}, {0, 0, 1920, 1080}},
        {"sized to the whole screen, its title bar above it", {0, -28, 1920, 1080}, {0, 0, 1920, 1080}},
        {"on the second display, its title bar above it", {2000, -30, 900, 700}, {2000, 0, 900, 700}},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::KeepOnScreen(c.saved, displays), c.expected) << c.what;
}

TEST(WindowPlacement, NoKnownDisplayKeepsTheSavedPlace)
{
    // With displays given, this same rectangle was moved to the centre.
    const WindowRect saved{5000, 300, 900, 700};
    EXPECT_EQ(engine::KeepOnScreen(saved, {}), saved);
}
