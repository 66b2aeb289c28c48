/*
 * Checks the start-up test for a usable display. With no display to reach it must fail with a
 * one-line message that gives the reason and two ways to run without a screen; with the offscreen
 * driver asked for by name it must succeed.
 */
#include "engine/backends/sdl2/video/DisplayCheck.h"
#include "tests/engine/ScopedEnv.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <string>

using engine::sdl2::StartVideoAndCheckDisplay;
using spindle_test::ScopedEnv;

TEST(DisplayCheck, NoDisplaySaysHowToRunWithoutOne)
{
    // SDL would quietly fall back to its offscreen driver here; the check must not.
    struct Case
    {
        const char* display;
        const char* driver;
        const char* reason;
    };
    const Case cases[] = {{nullptr, nullptr, "DISPLAY is not set"},
                          {nullptr, "x11", "x11"},
                          {":757", nullptr, "cannot reach DISPLAY :757"}};
    for (const Case& c : cases)
    {
        ScopedEnv display("DISPLAY", c.display);
        // Cleared in each case, or a Wayland session on the machine could offer a display and let
        // the start succeed.
        ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
        ScopedEnv driver("SDL_VIDEODRIVER", c.driver);
        const auto started = StartVideoAndCheckDisplay();
        EXPECT_FALSE(started);
        const std::string& message = started.ErrorText();
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        EXPECT_NE(message.find("--headless"), std::string::npos) << message;
        EXPECT_NE(message.find("xvfb-run -a"), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos);
        // A failed start must not leave the video subsystem up.
        EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    }
}

TEST(DisplayCheck, OffscreenIsFineWhenAskedFor)
{
    ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
    const auto started = StartVideoAndCheckDisplay();
    EXPECT_TRUE(started) << started.ErrorText();
    // Stops video again so that it is not still running for a later test.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
