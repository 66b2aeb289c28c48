#pragma once

#include "engine/core/IReachability.h"
#include "engine/core/KeyCode.h"
#include "engine/core/PadButton.h"
#include "engine/core/Result.h"
#include "engine/math/Vector2.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

/// One scripted event of a headless run.
struct ScriptedEvent
{
    enum class Kind
    {
        PointerDown,
        PointerMove,
        PointerUp,
        KeyPress, // down and up in the same frame
        KeyDown,
        KeyUp,
        Reachability,
        Focus,
        Pause,
        Resize,
        Quit,
        Scroll,   // mouse wheel lines in `position` (x, y; y positive away from the player)
        Drop,     // a file or folder, `path`, dropped onto the window
        Text,     // characters typed, in `text`
        PadPress, // a pad button down and up in the same frame
        PadDown,
        PadUp,
        PadAxis, // `axis` to `value`
        PadAdded,
        PadRemoved, // the pad in use goes away
    };

    double time = 0.0; // seconds since start-up on the headless clock
    Kind kind = Kind::Quit;
    Vector2 position; // pointer events: pixels, origin bottom-left
    KeyCode key = KeyCode::None;
    PadButton button = PadButton::None;
    engine::PadAxis axis = engine::PadAxis::LeftX;
    float value = 0.0f;
    NetworkReachability reachability = NetworkReachability::NotReachable;
    bool focused = true; // focus on|off, pause on|off
    int width = 0, height = 0;
    std::string path;
    std::string text;
    std::size_t line = 0;
};

/// Input for a headless run, one event a line:
///   TIME down X Y | TIME move X Y | TIME up X Y      the primary pointer
///   TIME key NAME | TIME keydown NAME | TIME keyup NAME  a key (NAME as in KeyCodeName: Escape, F11, M, 5)
///   TIME text WORDS                                 types the rest of the line (spaces inside kept)
///   TIME pad BUTTON | TIME paddown BUTTON | TIME padup BUTTON   a pad button (a, b, start, dpadleft, ...)
///   TIME axis leftx|lefty|rightx|righty VALUE        a pad stick, VALUE from -1 to 1
///   TIME padplug on|off                              a pad plugged in, or the pad in use unplugged
///   TIME reachability none|carrier|local           what the network reachability reports from then on
///   TIME focus on|off | TIME pause on|off | TIME resize W H | TIME quit
/// TIME is in seconds since start-up; an event is delivered in the first frame whose clock has reached it.
/// `#` starts a comment; blank lines are skipped. Events keep file order within the same time.
class InputScript
{
public:
    /// The events, or an error "SOURCE:LINE: what is wrong".
    static Result<InputScript> Parse(std::string_view text, std::string_view sourceName);
    /// The script in the file at path; an error also when it cannot be opened.
    static Result<InputScript> Load(const std::string& path);

    const std::vector<ScriptedEvent>& events() const { return m_events; }

private:
    std::vector<ScriptedEvent> m_events;
};

} // namespace engine
