/*
 * Drives the engine without a window and checks that scripted input, time and system events reach
 * game code in the expected frame. InputScript turns text into events sorted by time, the headless
 * backend plays them as its clock passes their times, and the tests read the results from Input,
 * Screen, Application and Time. Most frames last a fixed 0.1 s, so frame N stands for N tenths of
 * a second. The last test runs the clock alone, with a pretend wait, to check when frames are
 * paced in real time.
 */
#include "engine/backends/headless/HeadlessClock.h"
#include "engine/backends/headless/InputScript.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "tests/engine/core/EngineTestFixture.h"
#include "tests/engine/storage/TempFolder.h"

#include <chrono>
#include <string>
#include <vector>

using namespace engine;

namespace
{
// A parse error is recorded as a test failure, and the caller goes on with an empty script. EXPECT
// is used because ASSERT cannot return from a function that has a return value.
InputScript ParseOrFail(std::string_view text)
{
    auto script = InputScript::Parse(text, "test.txt");
    EXPECT_TRUE(script) << script.ErrorText();
    return std::move(script).ValueOr(InputScript{});
}

/// Writes what the pointer and keys did in each frame.
class InputProbe : public Component
{
public:
    // One entry for each frame in which something happened, as "FRAME EVENTS @X,Y".
    std::vector<std::string> seen;

protected:
    void Update() override
    {
        // The words are added in a fixed order, so tests can compare whole strings. A press and
        // release in the same frame shows as "down up" without "held".
        std::string s = std::to_string(Time::frameCount());
        if (Input::GetMouseButtonDown(0)) s += " down";
        if (Input::GetMouseButton(0)) s += " held";
        if (Input::GetMouseButtonUp(0)) s += " up";
        if (Input::GetKeyDown(KeyCode::Escape)) s += " escdown";
        if (Input::GetKey(KeyCode::Escape)) s += " esc";
        if (Input::GetKeyUp(KeyCode::Escape)) s += " escup";
        // The frame number has no space in it, so a space means that at least one event was added;
        // quiet frames leave no entry.
        if (s.find(' ') != std::string::npos)
        {
            const Vector3 p = Input::mousePosition();
            seen.push_back(s + " @" + std::to_string(static_cast<int>(p.x)) + "," +
                           std::to_string(static_cast<int>(p.y)));
        }
    }
};

class Headless : public EngineTest
{
protected:
    Headless() : EngineTest({.fixedStep = 0.1}) {}
};
} // namespace

TEST(InputScript, BadLinesNameTheirLine)
{
    struct Case
    {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"0 down 1", "test.txt:1: expected \"TIME down X Y\""},
        {"# ok\n\n1 jump", "test.txt:3: unknown event \"jump\""},
        {"x down 1 2", "test.txt:1: the time must be a number"},
        {"-1 up 1 2", "test.txt:1: the time must be a number"},
        {"1 move a b", "test.txt:1: the position must be two numbers"},
        {"1 down 1e39 2", "test.txt:1: the position must be two numbers"},
        {"1 scroll 0 -1e300", "test.txt:1: the position must be two numbers"},
        {"1 key Hyper", "test.txt:1: unknown key \"Hyper\""},
        {"1 reachability wifi", "test.txt:1: reachability is none, carrier or local"},
        {"1 resize 0 10", "test.txt:1: the size must be two positive whole numbers"},
        {"1 quit now", "test.txt:1: expected \"TIME quit\""},
        {"1 pause maybe", "test.txt:1: pause is on or off"},
        {"nan key M", "test.txt:1: the time must be a number"},
        {"1 text", "test.txt:1: expected \"TIME text WORDS\""},
        {"1 text   # only a comment", "test.txt:1: expected \"TIME text WORDS\""},
        {"1 pad z", "test.txt:1: unknown pad button \"z\""},
        {"1 paddown", "test.txt:1: expected \"TIME paddown BUTTON\""},
        {"1 axis leftz 0.5", "test.txt:1: unknown pad axis \"leftz\""},
        {"1 axis leftx 1.5", "test.txt:1: the axis value must be a number from -1 to 1"},
        {"1 padplug maybe", "test.txt:1: padplug is on or off"},
    };
    for (const Case& c : cases)
    {
        const auto script = InputScript::Parse(c.text, "test.txt");
        EXPECT_FALSE(script) << c.text;
        // Matches the start of the message only, so more detail may follow the expected text.
        EXPECT_EQ(script.ErrorText().rfind(c.error, 0), 0u) << "got: " << script.ErrorText();
    }
}

TEST(InputScript, EventsAreSortedByTimeKeepingFileOrder)
{
    // The times 2, 1, 1 and 0.5 come out as 0.5, 1, 1, 2. The two events at 1 s must keep their
    // order, or the release would come before its press.
    const InputScript script = ParseOrFail("2 key m   # comment\n1 down 5 6\n1 up 5 6\n\t0.5 keydown F11\n");
    // Stops the test here on a wrong count, since the lines below index up to 3.
    ASSERT_EQ(script.events().size(), 4u);
    EXPECT_EQ(script.events()[0].key, KeyCode::F11);
    EXPECT_EQ(script.events()[1].kind, ScriptedEvent::Kind::PointerDown);
    EXPECT_EQ(script.events()[2].kind, ScriptedEvent::Kind::PointerUp);
    EXPECT_EQ(script.events()[3].key, KeyCode::M);
    // An event remembers its line in the text, not its place after sorting.
    EXPECT_EQ(script.events()[3].line, 1u);
}

TEST(InputScript, AMissingFileOrAFolderIsAClearErrorAndNoEmptyScript)
{
    const TempFolder temp;
    // A folder gets its own message because on some systems it can be opened like a file and then
    // reads as empty, which would pass for a script without events.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/nonexistent/input.txt", "cannot open the input script \"/nonexistent/input.txt\""},
        {temp.Path(), "the input script \"" + temp.Path() + "\" is a folder, not a file"},
    };
    for (const auto& [path, error] : cases)
    {
        const auto script = InputScript::Load(path);
        EXPECT_FALSE(script) << path;
        EXPECT_EQ(script.ErrorText(), error);
    }
}

TEST_F(Headless, ClockStepsExactlyAndRepeatably)
{
    // 600 steps of 0.1 s make 60 s. Adding 0.1 up in doubles gathers rounding errors, so the
    // comparison within a few units in the last place below holds the clock to more than a plain
    // running sum would promise; game time is allowed 1e-9.
    Frames(600);
    EXPECT_EQ(Time::frameCount(), 600u);
    EXPECT_DOUBLE_EQ(Time::realtimeSinceStartup(), 60.0);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f); // the physics step, not the frame step
    EXPECT_NEAR(Time::timeAsDouble(), 60.0, 1e-9);
    // Half speed shortens the scaled step to 0.05 s in the next frame and leaves the unscaled one
    // at 0.1 s.
    Time::SetTimeScale(0.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    EXPECT_EQ(backend.renderer().frames(), 601u);
}

TEST_F(Headless, ScriptedInputArrivesInTheFrameThatReachesItsTime)
{
    // An event lands in the first frame whose time is at or past its own, so 0.25 s goes to frame
    // 3. `key` presses and releases within one frame, and Back arrives as Escape.
    backend.SetScript(ParseOrFail("0.1 down 100 200\n"
                                  "0.25 move 150 200\n"
                                  "0.3 up 160 210\n"
                                  "0.5 key Back\n"
                                  "0.6 down 1 1\n0.6 up 2 2\n"));
    auto* probe = GameObject::Create("probe")->AddComponent<InputProbe>();
    Frames(7);
    // Frame 4 has no entry: the button went up in frame 3 and nothing else happened.
    EXPECT_EQ(probe->seen, (std::vector<std::string>{
                               "1 down held @100,200", // 0.1 s is reached by frame 1
                               "2 held @100,200",
                               "3 up @160,210", // the move at 0.25 s and the release at 0.3 s both in frame 3
                               "5 escdown escup @160,210",
                               "6 down up @2,2", // a tap within one frame is both down and up
                           }));
}

TEST_F(Headless, ScriptDrivesReachabilityFocusResizeAndQuit)
{
    backend.SetScript(ParseOrFail("0 keydown Escape\n"
                                  "0.2 reachability carrier\n"
                                  "0.2 focus off\n"
                                  "0.3 resize 1280 720\n"
                                  "0.4 quit\n"));
    // The values before any frame has run, so that the changes further down are known to come from
    // the script.
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(Screen::width(), 720);
    // An event at time 0 arrives in the first frame.
    Frames(1);
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Frames(1);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_FALSE(Application::isFocused());
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape)); // losing focus releases held keys
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    // Run returns how many frames it ran. Two have passed already and the quit falls at 0.4 s, so
    // it stops after two more, well short of 100.
    EXPECT_EQ(engine.Run(100), 2u); // frames 3 and 4; the quit arrives in frame 4
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
}

TEST_F(Headless, PauseAndFocusNoticesReachActiveComponents)
{
    class Listener : public Component
    {
    public:
        std::vector<std::string> heard;

    protected:
        void OnApplicationFocus(bool f) override { heard.push_back(f ? "focus" : "blur"); }
        void OnApplicationPause(bool p) override { heard.push_back(p ? "pause" : "resume"); }
    };
    auto* on = GameObject::Create("on")->AddComponent<Listener>();
    GameObject* offObject = GameObject::Create("off");
    auto* off = offObject->AddComponent<Listener>();
    // Switched off before the first notice, so this listener must hear nothing.
    offObject->SetActive(false);
    // The second "pause on" changes nothing and must not be heard. Events with the same time are
    // heard in file order: blur before pause, resume before focus.
    backend.SetScript(ParseOrFail("0.1 focus off\n0.1 pause on\n0.2 pause on\n0.3 pause off\n0.3 focus on\n"));
    Frames(3);
    EXPECT_EQ(on->heard, (std::vector<std::string>{"blur", "pause", "resume", "focus"})); // repeats are dropped
    EXPECT_TRUE(off->heard.empty());
    EXPECT_FALSE(Application::isPaused());
}

TEST_F(Headless, FullScreenRequestReachesTheBackendNextFrame)
{
    Screen::SetFullScreen(true);
    // The request is only noted until a frame runs.
    EXPECT_FALSE(backend.IsFullscreen());
    Frames(1);
    EXPECT_TRUE(backend.IsFullscreen());
}

TEST(HeadlessRun, ALargeFixedStepIsNotCapped)
{
    HeadlessBackend backend({.fixedStep = 0.5});
    Engine engine(backend);
    engine.RunFrame(); // starts the backend by itself
    // The whole half second must reach game time; if long frames were cut short, game time would
    // fall behind the times in a script.
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.5f);
    EXPECT_DOUBLE_EQ(Time::timeAsDouble(), 0.5);
}

TEST_F(Headless, HapticPulsesAreRecordedWithTheirTime)
{
    Frames(3);
    Application::PulseMediumHaptic();
    ASSERT_EQ(backend.haptics().pulses().size(), 1u);
    // Three steps of 0.1 s; in doubles that is not exactly 0.3, hence the small tolerance.
    EXPECT_NEAR(backend.haptics().pulses()[0], 0.3, 1e-12);
}

TEST(HeadlessRun, TwoRunsOfTheSameScriptSeeTheSameFrames)
{
    // Each call builds its own backend and engine and lets both go at the end, so the second run
    // starts from the beginning. The returned list is a copy, made before they are destroyed.
    auto run = [] {
        HeadlessBackend backend({.fixedStep = 1.0 / 60.0});
        backend.SetScript(ParseOrFail("0.1 down 10 10\n0.35 up 10 10\n"));
        Engine engine(backend);
        EXPECT_EQ(engine.Start().ErrorText(), "");
        auto* probe = GameObject::Create("probe")->AddComponent<InputProbe>();
        // 30 frames cover half a second, enough to take in the release at 0.35 s.
        engine.Run(30);
        return probe->seen;
    };
    const auto first = run();
    EXPECT_EQ(first.front(), "6 down held @10,10"); // 6/60 s is the first frame at or past 0.1 s
    EXPECT_EQ(first, run());
}

TEST_F(Headless, ScriptedWheelLinesAddUpWithinAFrameAndLastOneFrame)
{
    // Both lines fall in frame 1 and add up: (0, -3) + (1, -1) = (1, -4).
    backend.SetScript(ParseOrFail("0 scroll 0 -3\n0 scroll 1 -1\n"));
    Frames(1);
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(1, -4));
    Frames(1);
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));
}

TEST_F(Headless, ScriptedTextIsTheRestOfTheLineTypedInItsFrame)
{
    // Inner spaces are typed as written; the blanks around the words and a trailing comment are not.
    backend.SetScript(ParseOrFail("0 text  ad   banner top  # the console reads it\n0 key Grave\n0.2 text x\n"));
    Frames(1);
    EXPECT_EQ(Input::inputString(), "ad   banner top");
    // Grave in a script is the BackQuote key. The text and the key press share time 0 and so
    // arrive together.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::BackQuote));
    Frames(1);
    EXPECT_EQ(Input::inputString(), "x");
    Frames(1);
    // Typed text lasts for one frame, so a frame without a text line reads as empty.
    EXPECT_EQ(Input::inputString(), "");
}

TEST_F(Headless, ScriptedPadButtonsActAsTheirKeysAndTheStickAndUnplugLastAsLongAsTheyShould)
{
    // Frame N reaches N tenths of a second.
    backend.SetScript(ParseOrFail("0.1 padplug on\n"
                                  "0.1 paddown b\n"
                                  "0.1 axis leftx -0.5\n"
                                  "0.2 padup b\n"
                                  "0.3 pad a\n"
                                  "0.3 pad start\n"
                                  "0.4 padplug off\n"));
    Frames(1);
    EXPECT_EQ(Input::PadCount(), 1);
    EXPECT_TRUE(Input::GetPadButtonDown(PadButton::B));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape)); // B is the back key
    EXPECT_FLOAT_EQ(Input::GetPadAxis(PadAxis::LeftX), -0.5f);
    // The value from the frame before, which lets game code see the stick cross a threshold: 0
    // here, -0.5 one frame later.
    EXPECT_FLOAT_EQ(Input::GetPadAxisBefore(PadAxis::LeftX), 0.0f);
    EXPECT_EQ(Input::LastDevice(), InputDevice::Pad);
    Frames(1);
    EXPECT_FALSE(Input::GetPadButton(PadButton::B));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FLOAT_EQ(Input::GetPadAxisBefore(PadAxis::LeftX), -0.5f); // the stick stays where it was put
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return)); // A presses
    EXPECT_TRUE(Input::GetPadButtonDown(PadButton::Start));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape)); // Start is no key
    Frames(1);
    EXPECT_TRUE(Input::PadLost());
    EXPECT_EQ(Input::PadCount(), 0);
    // The script never moves the stick back; unplugging the pad brings the axis to 0.
    EXPECT_FLOAT_EQ(Input::GetPadAxis(PadAxis::LeftX), 0.0f);
    Frames(1);
    EXPECT_FALSE(Input::PadLost()); // for one frame
}

TEST_F(Headless, TheDeviceUsedLastIsTheOneThatMovedLast)
{
    // In frame 2 the stick moves by just 0.1, so the keyboard stays the last device; 0.9 in frame
    // 4 is enough to make it the pad.
    backend.SetScript(ParseOrFail("0.1 key Return\n"
                                  "0.2 axis leftx 0.1\n" // a stick resting off its middle is no use
                                  "0.3 move 5 5\n"
                                  "0.4 axis lefty 0.9\n"));
    // One entry per frame, from frame 1 on.
    const std::vector<InputDevice> expected = {InputDevice::Keyboard, InputDevice::Keyboard, InputDevice::Pointer,
                                               InputDevice::Pad};
    for (InputDevice device : expected)
    {
        Frames(1);
        EXPECT_EQ(Input::LastDevice(), device) << Time::frameCount();
    }
}

TEST(HeadlessClock, FramesTakeRealTimeOnlyWhileSomethingRunsInRealTime)
{
    bool downloading = false;
    std::vector<std::chrono::steady_clock::time_point> waits;
    // The wait just records its deadline and returns at once, so the test takes no real time. The
    // first function tells the clock whether anything is running in real time.
    engine::HeadlessClock clock(
        0.5, [&] { return downloading; }, [&](std::chrono::steady_clock::time_point until) { waits.push_back(until); });
    const auto start = std::chrono::steady_clock::now();
    // The target rate of 60 has no effect on the step, which stays at 0.5 s.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(clock.BeginFrame(60), 0.5);
    EXPECT_TRUE(waits.empty()) << "a fixed step and nothing else while nothing runs";

    downloading = true;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(clock.BeginFrame(60), 0.5) << "the step stays as it is";
    ASSERT_EQ(waits.size(), 3u);
    // Each paced frame ends half a second of real time after the one before.
    EXPECT_GE(waits[0] - start, std::chrono::milliseconds(500));
    // Exactly 500 ms because each deadline is counted from the one before. Counted from the
    // current time, the deadlines would nearly coincide, as the pretend wait does not let any time
    // pass.
    EXPECT_EQ(waits[1] - waits[0], std::chrono::milliseconds(500));
    EXPECT_EQ(waits[2] - waits[1], std::chrono::milliseconds(500));
    // Six frames of 0.5 s, paced or not, count alike.
    EXPECT_DOUBLE_EQ(clock.RealtimeSinceStartup(), 3.0);
}
