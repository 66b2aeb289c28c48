#include "replay/RecordingBackend.h"

#include "engine/core/Screen.h"

#include <algorithm>
#include <cmath>

namespace
{
ReplayEvent KeyEvent(ReplayEvent::Kind kind, engine::KeyCode key)
{
    ReplayEvent event;
    event.kind = kind;
    event.key = key;
    return event;
}

ReplayEvent SwitchEvent(ReplayEvent::Kind kind, bool on)
{
    ReplayEvent event;
    event.kind = kind;
    event.on = on;
    return event;
}
} // namespace

void RecordingBackend::Begin()
{
    m_begun = true;
    m_recording = false;
    m_frame = 0;
    m_steps.clear();
    m_events.clear();
}

void RecordingBackend::TakeInto(Replay& replay)
{
    replay.fixedStep = m_inner.Clock().FixedStep();
    replay.steps = std::move(m_steps);
    replay.events = std::move(m_events);
    m_steps.clear();
    m_events.clear();
}

double RecordingBackend::BeginFrame(int targetFrameRate)
{
    double seconds = m_inner.Clock().BeginFrame(targetFrameRate);
    if (m_begun)
    {
        m_begun = false;
        m_recording = true;
        // The run's pixels are the screen's: the aim is measured in them. A replay watched in a window of
        // another size plays in the recorded one.
        Note({.kind = ReplayEvent::Kind::Resize,
              .position = {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())}});
    }
    else if (m_recording)
        ++m_frame;
    if (!m_recording) return seconds;
    // A measured frame is kept, and given to the run, in whole microseconds: a replay notes it in a few bytes,
    // and the half a microsecond at most that goes is far below what a frame's measure can tell. A stall of
    // more than a second (the window dragged) counts as a second, the longest frame a replay holds; the game
    // caps its own step far below that.
    if (m_inner.Clock().FixedStep() == 0.0) seconds = std::clamp(std::round(seconds * 1e6) / 1e6, 1e-6, 1.0);
    if (!m_steps.empty() && m_steps.back().seconds == seconds)
        ++m_steps.back().frames;
    else
        m_steps.push_back({1, seconds});
    return seconds;
}

void RecordingBackend::PumpEvents(engine::IPlatformEvents& events)
{
    m_target = &events;
    m_inner.PumpEvents(*this);
}

void RecordingBackend::Note(ReplayEvent event)
{
    if (!m_recording) return;
    event.frame = m_frame;
    m_events.push_back(event);
}

void RecordingBackend::OnPointerDown(engine::Vector2 position)
{
    Note({.kind = ReplayEvent::Kind::PointerDown, .position = position});
    m_target->OnPointerDown(position);
}

void RecordingBackend::OnPointerMove(engine::Vector2 position)
{
    Note({.kind = ReplayEvent::Kind::PointerMove, .position = position});
    m_target->OnPointerMove(position);
}

void RecordingBackend::OnPointerUp(engine::Vector2 position)
{
    Note({.kind = ReplayEvent::Kind::PointerUp, .position = position});
    m_target->OnPointerUp(position);
}

void RecordingBackend::OnScroll(engine::Vector2 delta)
{
    Note({.kind = ReplayEvent::Kind::Scroll, .position = delta});
    m_target->OnScroll(delta);
}

void RecordingBackend::OnKeyDown(engine::KeyCode key)
{
    Note(KeyEvent(ReplayEvent::Kind::KeyDown, key));
    m_target->OnKeyDown(key);
}

void RecordingBackend::OnKeyUp(engine::KeyCode key)
{
    Note(KeyEvent(ReplayEvent::Kind::KeyUp, key));
    m_target->OnKeyUp(key);
}

void RecordingBackend::OnFocusChanged(bool focused)
{
    Note(SwitchEvent(ReplayEvent::Kind::Focus, focused));
    m_target->OnFocusChanged(focused);
}

void RecordingBackend::OnPauseChanged(bool paused)
{
    Note(SwitchEvent(ReplayEvent::Kind::Pause, paused));
    m_target->OnPauseChanged(paused);
}

void RecordingBackend::OnResized(int width, int height)
{
    Note({.kind = ReplayEvent::Kind::Resize, .position = {static_cast<float>(width), static_cast<float>(height)}});
    m_target->OnResized(width, height);
}

void RecordingBackend::OnPadButton(engine::PadButton button, bool down)
{
    ReplayEvent event = SwitchEvent(ReplayEvent::Kind::PadButton, down);
    event.control = static_cast<std::uint8_t>(button);
    Note(event);
    m_target->OnPadButton(button, down);
}

void RecordingBackend::OnPadAxis(engine::PadAxis axis, float value)
{
    ReplayEvent event;
    event.kind = ReplayEvent::Kind::PadAxis;
    event.control = static_cast<std::uint8_t>(axis);
    event.position.x = value;
    Note(event);
    m_target->OnPadAxis(axis, value);
}

void RecordingBackend::OnPadAdded()
{
    Note(SwitchEvent(ReplayEvent::Kind::PadAdded, false));
    m_target->OnPadAdded();
}

void RecordingBackend::OnPadRemoved(bool wasInUse)
{
    Note(SwitchEvent(ReplayEvent::Kind::PadRemoved, wasInUse));
    m_target->OnPadRemoved(wasInUse);
}
