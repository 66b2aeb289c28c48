#include "engine/backends/sdl2/video/SdlBackend.h"
#include "engine/backends/sdl2/video/SdlKeyMap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/storage/EngineLog.h"
#include "tests/support/ProcessStateGuard.h"

#include <SDL_image.h>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace engine;
using engine::sdl2::SdlBackend;

namespace
{
class DesktopBackend : public ::testing::Test
{
protected:
    DesktopBackend()
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string error;
        started = engine.Start(error);
        EXPECT_TRUE(started) << error;
    }
    static void Push(SDL_Event event) { SDL_PushEvent(&event); }

    SdlBackend backend;
    Engine engine{backend, {.title = "test", .width = 540, .height = 960}};
    bool started = false;
};
} // namespace

TEST_F(DesktopBackend, ScreenshotOfTheSceneAtTheAskedFrame)
{
    ASSERT_TRUE(started);
    EXPECT_EQ(RenderResources::Get(), &backend);
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>()->backgroundColor = Color::blue();
    cam->transform().SetPosition({0, 0, -6});
    GameObject* box = GameObject::Create("box");
    box->AddComponent<MeshRenderer>(std::make_shared<const Mesh>(MeshBuilder::Box({2, 2, 2}, Color::red())));
    RenderSettings::lighting().ambient = Color::white();
    RenderSettings::lighting().intensity = 0.0f;

    const std::string path = (std::filesystem::temp_directory_path() / "spindle-backend-shot.png").string();
    std::filesystem::remove(path);
    backend.renderer().ScheduleScreenshot(path, 3);
    engine.Run(3);
    RenderSettings::lighting() = {};
    ASSERT_EQ(backend.renderer().screenshotsSaved(), 1);
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    auto at = [image](int x, int y) {
        return static_cast<const std::uint8_t*>(image->pixels) + y * image->pitch + x * 4;
    };
    EXPECT_EQ(image->w, 540);
    EXPECT_GT(at(270, 480)[0], 230); // the red box in the middle
    EXPECT_LT(at(270, 480)[2], 30);
    EXPECT_GT(at(10, 10)[2], 230); // the camera's background around it
    SDL_FreeSurface(image);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(path);
}

TEST_F(DesktopBackend, MouseTouchAndKeysReachTheEngineInput)
{
    ASSERT_TRUE(started);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 900; // near the bottom of the window
    Push(e);
    engine.RunFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_NEAR(Input::mousePosition().x, 100.0f, 0.5f);
    EXPECT_NEAR(Input::mousePosition().y, 60.0f, 0.5f); // y counts up from the bottom
    e.type = SDL_MOUSEBUTTONUP;
    Push(e);
    engine.RunFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    // A finger is the primary pointer too; a second finger is ignored while the first is down.
    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.fingerId = 7;
    f.tfinger.x = 0.5f;
    f.tfinger.y = 0.25f;
    Push(f);
    f.tfinger.fingerId = 8;
    f.tfinger.x = 0.9f;
    Push(f);
    engine.RunFrame();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_NEAR(Input::mousePosition().x, 270.0f, 0.5f);
    EXPECT_NEAR(Input::mousePosition().y, 720.0f, 0.5f);
    f.type = SDL_FINGERUP;
    Push(f); // the second finger lifting changes nothing
    engine.RunFrame();
    EXPECT_TRUE(Input::GetMouseButton(0));
    f.tfinger.fingerId = 7;
    Push(f);
    engine.RunFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.sym = SDLK_AC_BACK; // the phone's back key
    Push(k);
    engine.RunFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
}

TEST_F(DesktopBackend, ResizeAndF11ReachTheScreen)
{
    ASSERT_TRUE(started);
    SDL_SetWindowSize(backend.video().window(), 600, 800);
    engine.RunFrame();
    EXPECT_EQ(Screen::width(), 600);
    EXPECT_EQ(Screen::height(), 800);

    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.sym = SDLK_F11;
    Push(k);
    engine.RunFrame();
    const bool full = backend.IsFullscreen();
    EXPECT_TRUE(full);
    EXPECT_EQ(Screen::fullScreen(), full);
    engine.RunFrame(); // the engine must not switch it straight back
    EXPECT_EQ(backend.IsFullscreen(), full);
    // The game asking for the window again.
    Screen::SetFullScreen(false);
    engine.RunFrame();
    EXPECT_FALSE(backend.IsFullscreen());
}

TEST(SdlKeyMap, MapsTheKeysTheGameReads)
{
    const std::pair<SDL_Keycode, KeyCode> cases[] = {{SDLK_ESCAPE, KeyCode::Escape}, {SDLK_AC_BACK, KeyCode::Escape},
                                                     {SDLK_m, KeyCode::M},           {SDLK_a, KeyCode::A},
                                                     {SDLK_z, KeyCode::Z},           {SDLK_0, KeyCode::Alpha0},
                                                     {SDLK_9, KeyCode::Alpha9},      {SDLK_F11, KeyCode::F11},
                                                     {SDLK_F12, KeyCode::F12},       {SDLK_KP_ENTER, KeyCode::Return},
                                                     {SDLK_CAPSLOCK, KeyCode::None}};
    for (auto [sdl, key] : cases) EXPECT_EQ(sdl2::ToKeyCode(sdl), key) << SDL_GetKeyName(sdl);
}

TEST(SystemReachability, ConnectsToAListeningServerAndNotToAClosedPort)
{
    const int server = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(server, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(server, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(listen(server, 1), 0);
    socklen_t len = sizeof addr;
    getsockname(server, reinterpret_cast<sockaddr*>(&addr), &len);
    const int port = ntohs(addr.sin_port);
    EXPECT_TRUE(sdl2::SystemReachability::TryConnect("127.0.0.1", port, std::chrono::milliseconds(500)));
    close(server);
    EXPECT_FALSE(sdl2::SystemReachability::TryConnect("127.0.0.1", port, std::chrono::milliseconds(500)));
    EXPECT_FALSE(sdl2::SystemReachability::TryConnect("no-such-host.invalid", 80, std::chrono::milliseconds(500)));
}

TEST(SdlHaptics, WithoutADevicePulsesDoNothingAndSaySoOnce)
{
    std::vector<std::string> lines;
    // The guard takes the sink away on every way out, the skip included.
    const ProcessStateGuard state;
    EngineLog::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    sdl2::SdlHaptics haptics;
    haptics.Open();
    if (haptics.hasDevice()) GTEST_SKIP() << "a rumble device is plugged in";
    haptics.PulseMedium();
    haptics.PulseMedium();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("rumble") != std::string::npos; }),
              1);
}
