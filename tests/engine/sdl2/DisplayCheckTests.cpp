#include "engine/backends/sdl2/video/DisplayCheck.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

using engine::sdl2::StartVideoAndCheckDisplay;

namespace
{
/// Sets or clears an environment variable for one scope.
class ScopedEnv
{
public:
    ScopedEnv(const char* name, const char* value) : m_name(name)
    {
        if (const char* old = std::getenv(name)) m_old = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { m_old ? setenv(m_name, m_old->c_str(), 1) : unsetenv(m_name); }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};
} // namespace

TEST(DisplayCheck, NoDisplaySaysHowToRunWithoutOne)
{
    // SDL would quietly fall back to its offscreen driver here; the check must not.
    struct Case
    {
        const char* driver;
    };
    for (const Case c : {Case{nullptr}, Case{"x11"}})
    {
        ScopedEnv display("DISPLAY", nullptr);
        ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
        ScopedEnv driver("SDL_VIDEODRIVER", c.driver);
        const std::string message = StartVideoAndCheckDisplay();
        EXPECT_NE(message.find("--headless"), std::string::npos) << message;
        EXPECT_NE(message.find("xvfb-run -a"), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos);
        EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    }
}

TEST(DisplayCheck, OffscreenIsFineWhenAskedFor)
{
    ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
    EXPECT_EQ(StartVideoAndCheckDisplay(), "");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
