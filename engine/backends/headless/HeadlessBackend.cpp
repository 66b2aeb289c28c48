/*
 * Drives the engine without a window, from events that are either injected directly or listed in a
 * script. The Inject family and its helpers only queue a ScriptedEvent; nothing reaches the engine
 * until PumpEvents, which hands out the injected events first and then the script events whose
 * time has come. Both go through Deliver, which turns each event into platform callbacks or a
 * change of the backend's own state. Script times are compared with the stepped clock, so they
 * count from its start.
 */
#include "engine/backends/headless/HeadlessBackend.h"

#include "engine/core/IPlatformEvents.h"

#include <utility>

namespace engine
{
namespace
{
// Script times are written in decimals that the step cannot hit exactly (0.1 s at 1/60 s); a margin far
// below one frame keeps "at 0.1" meaning the frame that reaches 0.1.
constexpr double TIME_EPSILON = 1e-9;
} // namespace

// The haptics read the time from m_clock through `this`. m_clock is declared before m_haptics, so
// it is already built when the callback is handed over.
HeadlessBackend::HeadlessBackend(HeadlessOptions options)
    : m_options(options), m_clock(options.fixedStep, options.paceWhile),
      m_haptics([this] { return m_clock.RealtimeSinceStartup(); }), m_reachability(options.reachability),
      m_width(options.width), m_height(options.height)
{
}

// The step test is written as a negated comparison so that NaN is refused along with zero and
// negative steps.
Result<void> HeadlessBackend::Create(const BackendConfig& config)
{
    m_fullscreen = config.fullscreen;
    // The window size of the config is for a real window; headless keeps the size of its options.
    if (!(m_options.fixedStep > 0.0)) return Fail("the fixed step must be a positive number of seconds");
    return Ok();
}

// Starts the new script at its first event, but the clock is not reset: events whose time has
// already passed are all delivered by the next PumpEvents. Injected events still waiting are kept.
void HeadlessBackend::SetScript(const InputScript& script)
{
    m_events = script.events();
    m_next = 0;
}

void HeadlessBackend::Inject(ScriptedEvent event)
{
    m_injected.push_back(event);
}

// With `down` false this is a move, not a release; the pointer goes up only through
// ReleasePointer.
void HeadlessBackend::InjectPointer(bool down, Vector2 position)
{
    ScriptedEvent event;
    event.kind = down ? ScriptedEvent::Kind::PointerDown : ScriptedEvent::Kind::PointerMove;
    event.position = position;
    Inject(event);
}

void HeadlessBackend::InjectKey(KeyCode key, bool down)
{
    ScriptedEvent event;
    event.kind = down ? ScriptedEvent::Kind::KeyDown : ScriptedEvent::Kind::KeyUp;
    event.key = key;
    Inject(event);
}

// Queues a single event, which Deliver expands into down and up, so the key cannot stay held
// between frames.
void HeadlessBackend::PressKey(KeyCode key)
{
    ScriptedEvent event;
    event.kind = ScriptedEvent::Kind::KeyPress;
    event.key = key;
    Inject(event);
}

void HeadlessBackend::TypeText(std::string text)
{
    ScriptedEvent event;
    event.kind = ScriptedEvent::Kind::Text;
    event.text = std::move(text);
    Inject(event);
}

void HeadlessBackend::InjectPadButton(PadButton button, bool down)
{
    ScriptedEvent event;
    event.kind = down ? ScriptedEvent::Kind::PadDown : ScriptedEvent::Kind::PadUp;
    event.button = button;
    Inject(event);
}

void HeadlessBackend::PressPadButton(PadButton button)
{
    ScriptedEvent event;
    event.kind = ScriptedEvent::Kind::PadPress;
    event.button = button;
    Inject(event);
}

void HeadlessBackend::InjectPadAxis(PadAxis axis, float value)
{
    ScriptedEvent event;
    event.kind = ScriptedEvent::Kind::PadAxis;
    event.axis = axis;
    event.value = value;
    Inject(event);
}

void HeadlessBackend::ReleasePointer(Vector2 position)
{
    ScriptedEvent event;
    event.kind = ScriptedEvent::Kind::PointerUp;
    event.position = position;
    Inject(event);
}

// Injected events go out in the order they were queued and the queue is then emptied. The script
// walk stops at the first event that is not yet due, so an event listed behind a later one waits
// for it.
void HeadlessBackend::PumpEvents(IPlatformEvents& events)
{
    for (const ScriptedEvent& event : m_injected) Deliver(event, events);
    m_injected.clear();
    const double now = m_clock.RealtimeSinceStartup() + TIME_EPSILON;
    while (m_next < m_events.size() && m_events[m_next].time <= now) Deliver(m_events[m_next++], events);
}

void HeadlessBackend::InjectFileDrop(const std::string& path)
{
    ScriptedEvent event;
    event.kind = ScriptedEvent::Kind::Drop;
    event.path = path;
    Inject(std::move(event));
}

void HeadlessBackend::Deliver(const ScriptedEvent& event, IPlatformEvents& events)
{
    using K = ScriptedEvent::Kind;
    switch (event.kind)
    {
    case K::PointerDown: events.OnPointerDown(event.position); break;
    case K::PointerMove: events.OnPointerMove(event.position); break;
    // Scroll has no field of its own; its vector travels in `position`.
    case K::Scroll: events.OnScroll(event.position); break;
    case K::Drop: events.OnFileDropped(event.path); break;
    case K::PointerUp: events.OnPointerUp(event.position); break;
    case K::KeyPress:
        events.OnKeyDown(event.key);
        events.OnKeyUp(event.key);
        break;
    case K::KeyDown: events.OnKeyDown(event.key); break;
    case K::KeyUp: events.OnKeyUp(event.key); break;
    // Changes the service that Reachability() returns; no platform callback is made here.
    case K::Reachability: m_reachability.Set(event.reachability); break;
    case K::Focus: events.OnFocusChanged(event.focused); break;
    // Pause shares the `focused` flag with Focus: here true means paused.
    case K::Pause: events.OnPauseChanged(event.focused); break;
    case K::Resize:
        // The size is stored before the callback, so a handler that asks ScreenWidth or
        // ScreenHeight already gets the new one.
        m_width = event.width;
        m_height = event.height;
        events.OnResized(event.width, event.height);
        break;
    case K::Quit: events.OnQuitRequested(); break;
    case K::Text: events.OnTextInput(event.text); break;
    case K::PadPress:
        events.OnPadButton(event.button, true);
        events.OnPadButton(event.button, false);
        break;
    case K::PadDown: events.OnPadButton(event.button, true); break;
    case K::PadUp: events.OnPadButton(event.button, false); break;
    case K::PadAxis: events.OnPadAxis(event.axis, event.value); break;
    case K::PadAdded: events.OnPadAdded(); break;
    case K::PadRemoved: events.OnPadRemoved(true); break;
    }
}

} // namespace engine
