/*
 * Runs the engine on the SDL backend with the offscreen driver and checks both directions between
 * them. Tests push SDL events or change the window, run a frame so that the engine takes them up,
 * and then compare what Input, Screen and the backend report; scene tests read a saved screenshot
 * instead. The remaining tests use window placement, the key map, the reachability probe, haptics
 * and game pads without an engine. The SDL event queue, the environment and the render settings
 * belong to the whole process, so what one test leaves there can reach the next.
 */
#include "engine/backends/sdl2/video/SdlBackend.h"
#include "engine/backends/sdl2/video/SdlKeyMap.h"
#include "engine/backends/sdl2/video/SdlPads.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/log/EngineLog.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "tests/support/ProcessStateGuard.h"

#include <SDL_image.h>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace engine;
using engine::sdl2::SdlBackend;

namespace
{
// Starts the engine in its constructor. An ASSERT cannot be used there, so the outcome is kept in
// started, and each test asserts that before it touches the window.
class DesktopBackend : public ::testing::Test
{
protected:
    explicit DesktopBackend(BackendConfig config = {.title = "test", .width = 540, .height = 960})
        : engine(backend, std::move(config))
    {
        // Has to come before Start, since SDL takes its driver from the environment when video
        // starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        const auto start = engine.Start();
        started = start.HasValue();
        EXPECT_TRUE(started) << start.ErrorText();
    }
    // SDL copies the event into its queue, so handing it the address of a parameter is fine.
    static void Push(SDL_Event event) { SDL_PushEvent(&event); }
    // Queues a key-down with no key-up; it takes effect in the next frame that is run.
    static void PressF11()
    {
        SDL_Event k{};
        k.type = SDL_KEYDOWN;
        k.key.keysym.sym = SDLK_F11;
        Push(k);
    }

    using Picture = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
    /// Frame `frame` of a red box in front of a camera with a blue background, as RGBA (null on failure).
    Picture ShootRedBoxOnBlue(int frame)
    {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<Camera>()->backgroundColor = Color::blue();
        // The box stays at the origin, six units in front of the camera, so it lands in the middle
        // of the drawing area.
        cam->transform().SetPosition({0, 0, -6});
        GameObject* box = GameObject::Create("box");
        box->AddComponent<MeshRenderer>(std::make_shared<const Mesh>(MeshBuilder::Box({2, 2, 2}, Color::red())));
        // Full ambient light and no directional light leave the box in its plain red, so the tests
        // can compare colours without allowing for shading.
        RenderSettings::lighting().ambient = Color::white();
        RenderSettings::lighting().intensity = 0.0f;
        const std::string path =
            (std::filesystem::temp_directory_path() / ("spindle-backend-shot-" + std::to_string(::getpid()) + ".png"))
                .string();
        // Removes a leftover of the same name, which could otherwise be loaded as if this run had
        // saved it.
        std::filesystem::remove(path);
        // Scheduled before the run because the shot is taken inside a frame; Run gets the same
        // number so that it reaches that frame.
        backend.renderer().ScheduleScreenshot(path, frame);
        engine.Run(frame);
        // The lighting is shared by the whole process, so it goes back to its defaults for the
        // tests that follow.
        RenderSettings::lighting() = {};
        EXPECT_EQ(backend.renderer().screenshotsSaved(), 1);
        SDL_Surface* loaded = IMG_Load(path.c_str());
        // The conversion makes a new surface, which the Picture owns; the loaded one is still ours
        // to free. With a null surface the deleter is not called.
        Picture image{loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface};
        if (loaded) SDL_FreeSurface(loaded);
        std::filesystem::remove(path);
        return image;
    }
    // Points at the four bytes R, G, B, A of the pixel, rows counted from the top, so [0] is red
    // and [2] is blue. The image must not be null.
    static const std::uint8_t* At(const Picture& image, int x, int y)
    {
        return static_cast<const std::uint8_t*>(image->pixels) + y * image->pitch + x * 4;
    }

    // Declared before the engine, which is constructed with it: members are built in this order
    // and destroyed in reverse, so the backend outlives the engine.
    SdlBackend backend;
    Engine engine;
    bool started = false;
};

/// A landscape window for the upright game: 900 x 700 shows a 394 x 700 drawing area from x 253.
class WideDesktopBackend : public DesktopBackend
{
protected:
    // The area's width is 700 * 540 / 960 = 393.75, rounded to 394, and its left edge is (900 -
    // 394) / 2 = 253.
    WideDesktopBackend() : DesktopBackend({.title = "test", .width = 900, .height = 700, .maxAspect = 540.0f / 960.0f})
    {
    }
};
} // namespace

TEST_F(DesktopBackend, ScreenshotOfTheSceneAtTheAskedFrame)
{
    ASSERT_TRUE(started);
    // Starting the engine must make this backend the one that render resources come from.
    EXPECT_EQ(RenderResources::Get(), &backend);
    const Picture image = ShootRedBoxOnBlue(3);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->w, 540);
    EXPECT_GT(At(image, 270, 480)[0], 230); // the red box in the middle
    EXPECT_LT(At(image, 270, 480)[2], 30);
    EXPECT_GT(At(image, 10, 10)[2], 230); // the camera's background around it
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
    // The window is 960 high, so row 900 becomes 960 - 900 = 60.
    EXPECT_NEAR(Input::mousePosition().y, 60.0f, 0.5f); // y counts up from the bottom
    // The event keeps its button and position; only the type changes.
    e.type = SDL_MOUSEBUTTONUP;
    Push(e);
    engine.RunFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    // A finger is the primary pointer too; a second finger is ignored while the first is down.
    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.fingerId = 7;
    // SDL gives finger positions as fractions of the window: 0.5 * 540 = 270 across, and 0.25 *
    // 960 = 240 from the top, which is 960 - 240 = 720 from the bottom.
    f.tfinger.x = 0.5f;
    f.tfinger.y = 0.25f;
    Push(f);
    // Queued for the same frame as the first finger. If it were followed, the pointer would end at
    // 0.9 * 540 = 486 instead of 270.
    f.tfinger.fingerId = 8;
    f.tfinger.x = 0.9f;
    Push(f);
    engine.RunFrame();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_NEAR(Input::mousePosition().x, 270.0f, 0.5f);
    EXPECT_NEAR(Input::mousePosition().y, 720.0f, 0.5f);
    // The event still carries finger 8 here; finger 7 is lifted further down.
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
    // This fixture sets no maxAspect, so the game gets the whole window, although 600 / 800 = 0.75
    // is wider than the upright 0.5625.
    SDL_SetWindowSize(backend.video().window(), 600, 800);
    engine.RunFrame();
    EXPECT_EQ(Screen::width(), 600);
    EXPECT_EQ(Screen::height(), 800);

    PressF11();
    engine.RunFrame();
    const bool full = backend.IsFullscreen();
    EXPECT_TRUE(full);
    // The switch began in the backend, so Screen has to follow it. If Screen kept the old value,
    // the next frame could take that for a request to leave full screen.
    EXPECT_EQ(Screen::fullScreen(), full);
    engine.RunFrame(); // the engine must not switch it straight back
    EXPECT_EQ(backend.IsFullscreen(), full);
    // The game asking for the window again.
    Screen::SetFullScreen(false);
    // A frame is run so that the request made through Screen can reach the backend.
    engine.RunFrame();
    EXPECT_FALSE(backend.IsFullscreen());
}

TEST_F(WideDesktopBackend, TheGameSeesOnlyTheUprightAreaAndPointersMapIntoIt)
{
    ASSERT_TRUE(started);
    EXPECT_EQ(Screen::width(), 394);
    EXPECT_EQ(Screen::height(), 700);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    // 253 is the area's left edge, so this window position is x 100 for the game; y becomes 700 -
    // 640 = 60.
    e.button.x = 253 + 100;
    e.button.y = 640;
    Push(e);
    engine.RunFrame();
    EXPECT_NEAR(Input::mousePosition().x, 100.0f, 0.5f);
    EXPECT_NEAR(Input::mousePosition().y, 60.0f, 0.5f);
    e.type = SDL_MOUSEBUTTONUP;
    // The release is queued ahead of the finger in the same frame, so the pointer is free again
    // when the finger comes down.
    Push(e);
    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.fingerId = 3;
    f.tfinger.x = 0.5f; // the window's middle is the area's middle
    f.tfinger.y = 0.25f;
    Push(f);
    engine.RunFrame();
    // The finger is at 0.5 * 900 = 450 in the window, and 450 - 253 = 197 in the area. Its height
    // is 700 - 0.25 * 700 = 525.
    EXPECT_NEAR(Input::mousePosition().x, 197.0f, 0.5f);
    EXPECT_NEAR(Input::mousePosition().y, 525.0f, 0.5f);

    // A wider window keeps the area upright and centred.
    SDL_SetWindowSize(backend.video().window(), 1200, 700);
    engine.RunFrame();
    // The height is still 700, so the area keeps its width and only the bars grow: (1200 - 394) /
    // 2 = 403.
    EXPECT_EQ(Screen::width(), 394);
    EXPECT_EQ(backend.video().pillarbox().x, 403);
}

TEST_F(WideDesktopBackend, TheSceneDrawsCentredWithItsBackgroundInTheBars)
{
    ASSERT_TRUE(started);
    const Picture image = ShootRedBoxOnBlue(2);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->w, 900);               // the picture is the whole window
    // A scene drawn from the window's left edge would have its middle at x 197 instead.
    EXPECT_GT(At(image, 450, 350)[0], 230); // the box in the middle of the window, not of its left part
    EXPECT_LT(At(image, 450, 350)[2], 30);
    // The area covers x 253 up to 647, so 20 lies in the left bar and 880 in the right one.
    EXPECT_GT(At(image, 20, 350)[2], 230); // the camera's background goes on in the bars
    EXPECT_GT(At(image, 880, 350)[2], 230);
}

TEST_F(WideDesktopBackend, F11FillsTheDisplayAndComesBackToTheWindowsPlace)
{
    ASSERT_TRUE(started);
    // An explicit place gives the later checks known numbers to compare with.
    SDL_SetWindowPosition(backend.video().window(), 40, 30);
    // Lets the backend take in the move before full screen changes the window's bounds.
    engine.RunFrame();
    PressF11();
    engine.RunFrame();
    ASSERT_TRUE(backend.IsFullscreen());
    SDL_Rect display{};
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
    // The output covers the whole display, while the game still sees only the upright part: on a
    // display 768 high that is 768 * 540 / 960 = 432 wide.
    EXPECT_EQ(backend.video().pillarbox().outputWidth, display.w);
    EXPECT_EQ(Screen::height(), display.h);
    EXPECT_EQ(Screen::width(), static_cast<int>(std::lround(display.h * 540.0 / 960.0)));
    // Full screen remembers the window it came from.
    EXPECT_EQ(backend.video().windowedPlacement(), (WindowRect{40, 30, 900, 700}));

    // SDL's offscreen driver, like some desktops, would leave the window at the display's size.
    PressF11();
    engine.RunFrame();
    EXPECT_FALSE(backend.IsFullscreen());
    int x = 0, y = 0, w = 0, h = 0;
    // Asks SDL for the window's real bounds, since the backend's own record could be right while
    // the window was never moved back.
    SDL_GetWindowPosition(backend.video().window(), &x, &y);
    SDL_GetWindowSize(backend.video().window(), &w, &h);
    EXPECT_EQ((WindowRect{x, y, w, h}), (WindowRect{40, 30, 900, 700}));
    EXPECT_EQ(Screen::width(), 394);
    EXPECT_EQ(Screen::height(), 700);
}

/// A window restored from the last run: 900 x 700 at (40, 30), full screen.
class RestoredDesktopBackend : public DesktopBackend
{
protected:
    RestoredDesktopBackend()
        : DesktopBackend({.title = "test",
                          .fullscreen = true,
                          .placement = WindowRect{40, 30, 900, 700},
                          .maxAspect = 540.0f / 960.0f})
    {
    }
};

TEST_F(RestoredDesktopBackend, OpensFullScreenAndLeavesItForTheRememberedPlace)
{
    ASSERT_TRUE(started);
    EXPECT_TRUE(backend.IsFullscreen());
    EXPECT_TRUE(Screen::fullScreen());
    SDL_Rect display{};
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
    EXPECT_EQ(Screen::height(), display.h);
    // The window opened in full screen, so this place comes from the config and not from a window
    // that stood there.
    EXPECT_EQ(backend.video().windowedPlacement(), (WindowRect{40, 30, 900, 700}));
    PressF11();
    engine.RunFrame();
    EXPECT_FALSE(backend.IsFullscreen());
    // The config gives no width or height, so the 700 comes from the remembered placement.
    EXPECT_EQ(Screen::height(), 700);
}

TEST(SdlVideoPlacement, AWindowRememberedOffEveryDisplayOpensOnThePrimaryOne)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    sdl2::SdlVideo video;
    // The corner is meant to lie far outside the display, so this position cannot be used as it
    // is.
    const auto offEveryDisplay =
        video.Open({.title = "test", .vsync = false, .placement = WindowRect{5000, 3000, 600, 500}});
    ASSERT_TRUE(offEveryDisplay) << offEveryDisplay.ErrorText();
    SDL_Rect display{};
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
    const WindowRect place = video.windowedPlacement();
    EXPECT_EQ(place.width, 600);
    // The size is kept and the window is centred: on a 1024 x 768 display at the origin, x is
    // (1024 - 600) / 2 = 212 and y is (768 - 500) / 2 = 134.
    EXPECT_EQ(place.x, display.x + (display.w - 600) / 2);
    EXPECT_EQ(place.y, display.y + (display.h - 500) / 2);
    // One on the display stays where it was.
    const auto onADisplay = video.Open({.title = "test", .vsync = false, .placement = WindowRect{20, 10, 600, 500}});
    // The same object is opened again with no Close between, and must take the new placement
    // rather than keep the first one.
    ASSERT_TRUE(onADisplay) << onADisplay.ErrorText();
    EXPECT_EQ(video.windowedPlacement(), (WindowRect{20, 10, 600, 500}));
}

TEST(SdlKeyMap, MapsTheKeysTheGameReads)
{
    // Two SDL keys may share one code, as Escape and the back key do, and a key with no mapping
    // gives None.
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
    // The port is still zero from the initialiser, so the system picks a free one, and getsockname
    // reads back which.
    ASSERT_EQ(bind(server, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(listen(server, 1), 0);
    socklen_t len = sizeof addr;
    getsockname(server, reinterpret_cast<sockaddr*>(&addr), &len);
    const int port = ntohs(addr.sin_port);
    // No accept is needed: the system completes the connection for a listening socket by itself.
    EXPECT_TRUE(sdl2::SystemReachability::TryConnect("127.0.0.1", port, std::chrono::milliseconds(500)));
    // Closing the listener turns a port that has just worked into a closed one, so the next call
    // differs only in that.
    close(server);
    EXPECT_FALSE(sdl2::SystemReachability::TryConnect("127.0.0.1", port, std::chrono::milliseconds(500)));
    // Names under .invalid are reserved and do not resolve, so this covers a failed lookup, which
    // must give false too.
    EXPECT_FALSE(sdl2::SystemReachability::TryConnect("no-such-host.invalid", 80, std::chrono::milliseconds(500)));
}

TEST(SdlHaptics, WithoutADevicePulsesDoNothingAndSaySoOnce)
{
    // Declared before the guard, so it is destroyed after it: the sink refers to this vector and
    // has to be gone first.
    std::vector<std::string> lines;
    // The guard takes the sink away on every way out, the skip included.
    const ProcessStateGuard state;
    EngineLog::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    sdl2::SdlHaptics haptics;
    haptics.Open();
    if (haptics.hasDevice()) GTEST_SKIP() << "a rumble device is plugged in";
    haptics.PulseMedium();
    haptics.PulseMedium();
    // Counts over Open and both pulses together, so the missing device may be mentioned once in
    // all.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("rumble") != std::string::npos; }),
              1);
}

namespace
{
/// What a backend's pads report, in order.
class PadEvents final : public IPlatformEvents
{
public:
    std::vector<std::string> heard;
    void OnPointerDown(Vector2) override {}
    void OnPointerMove(Vector2) override {}
    void OnPointerUp(Vector2) override {}
    void OnKeyDown(KeyCode) override {}
    void OnKeyUp(KeyCode) override {}
    void OnQuitRequested() override {}
    void OnFocusChanged(bool) override {}
    void OnPauseChanged(bool) override {}
    void OnResized(int, int) override {}
    void OnPadButton(PadButton button, bool down) override
    {
        heard.push_back(std::string(PadButtonName(button)) + (down ? " down" : " up"));
    }
    // Writes the value as whole hundredths, cut towards zero, so that small rounding differences
    // do not show: 0.5 and 0.50002 both give 50.
    void OnPadAxis(PadAxis axis, float value) override
    {
        heard.push_back(std::string(PadAxisName(axis)) + " " + std::to_string(static_cast<int>(value * 100.0f)));
    }
    void OnPadAdded() override { heard.emplace_back("added"); }
    void OnPadRemoved(bool wasInUse) override { heard.emplace_back(wasInUse ? "removed in use" : "removed"); }
};
} // namespace

// A virtual game controller stands in for a real one: plugged in while the game runs, its buttons and stick
// reach the engine as the pad in use, and unplugging it says it was the pad in use.
TEST(SdlPads, AVirtualPadIsPluggedInPressedMovedAndUnplugged)
{
    const ProcessStateGuard state;
    sdl2::SdlPads pads;
    pads.Open();
    PadEvents events;
    // Empties the SDL queue into the pads, as no engine is running here to do it.
    const auto pump = [&] {
        SDL_Event event;
        while (SDL_PollEvent(&event)) pads.OnEvent(event, events);
    };
    pump();
    events.heard.clear(); // pads of the machine, if any
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    // The test's own handle, used to set the virtual pad's state. SDL counts the opens of a
    // device, so closing this one leaves a handle held elsewhere valid.
    SDL_Joystick* stick = SDL_JoystickOpen(index);
    ASSERT_NE(stick, nullptr) << SDL_GetError();
    pump();
    // Being plugged in is enough to be the pad in use; no button has been pressed yet.
    EXPECT_NE(pads.InUse(), nullptr);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
    // Setting virtual state only stores it; the update turns the change into events for pump to
    // read.
    SDL_JoystickUpdate();
    pump();
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 0);
    // Set together with the button's release, before a single update, so both changes arrive in
    // one pump. 16384 is about half of the axis's 32767.
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 16384);
    SDL_JoystickUpdate();
    pump();
    // The test's handle is closed while the device still exists; the detach then produces the
    // removal events.
    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(index);
    pump();
    // SDL reports a frame's axes before its buttons, and a pad going away lets its stick back to rest first.
    EXPECT_EQ(events.heard,
              (std::vector<std::string>{"added", "a down", "leftx 50", "a up", "leftx 0", "removed in use"}));
    EXPECT_EQ(pads.InUse(), nullptr);
}
