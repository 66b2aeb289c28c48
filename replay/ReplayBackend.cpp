#include "replay/ReplayBackend.h"

#include "engine/core/IPlatformEvents.h"

namespace
{
/// Takes only what the window does by itself from the inner backend: the player's own input stays out of
/// the recorded run. A watcher's keys go to the watcher.
class WindowEventsOnly final : public engine::IPlatformEvents
{
public:
    WindowEventsOnly(const std::function<void(engine::KeyCode)>& onKey, const std::function<void()>& onFocusLost,
                     bool& quit)
        : m_onKey(onKey), m_onFocusLost(onFocusLost), m_quit(quit)
    {
    }
    void OnPointerDown(engine::Vector2) override {}
    void OnPointerMove(engine::Vector2) override {}
    void OnPointerUp(engine::Vector2) override {}
    void OnKeyDown(engine::KeyCode key) override
    {
        if (m_onKey) m_onKey(key);
    }
    void OnKeyUp(engine::KeyCode) override {}
    void OnQuitRequested() override { m_quit = true; }
    void OnFocusChanged(bool focused) override
    {
        if (!focused && m_onFocusLost) m_onFocusLost();
    }
    void OnPauseChanged(bool) override {}
    void OnResized(int, int) override {}

private:
    const std::function<void(engine::KeyCode)>& m_onKey;
    const std::function<void()>& m_onFocusLost;
    bool& m_quit;
};

/// A frame so late that catching up would run the run in a blur: the wall clock starts again from it.
constexpr double GIVE_UP_SECONDS = 0.25;
/// How long a paused replay waits between two pictures when the window does not pace them.
constexpr auto PAUSED_WAIT = std::chrono::milliseconds(15);

void Deliver(const ReplayEvent& event, engine::IPlatformEvents& events)
{
    using K = ReplayEvent::Kind;
    switch (event.kind)
    {
    case K::PointerDown: events.OnPointerDown(event.position); break;
    case K::PointerMove: events.OnPointerMove(event.position); break;
    case K::PointerUp: events.OnPointerUp(event.position); break;
    case K::Scroll: events.OnScroll(event.position); break;
    case K::KeyDown: events.OnKeyDown(event.key); break;
    case K::KeyUp: events.OnKeyUp(event.key); break;
    case K::Focus: events.OnFocusChanged(event.on); break;
    case K::Pause: events.OnPauseChanged(event.on); break;
    case K::Resize: events.OnResized(static_cast<int>(event.position.x), static_cast<int>(event.position.y)); break;
    case K::PadButton: events.OnPadButton(static_cast<engine::PadButton>(event.control), event.on); break;
    case K::PadAxis: events.OnPadAxis(static_cast<engine::PadAxis>(event.control), event.position.x); break;
    case K::PadAdded: events.OnPadAdded(); break;
    case K::PadRemoved: events.OnPadRemoved(event.on); break;
    case K::Advert:
    case K::Reward:
    case K::Count: break;
    }
}
} // namespace

void ReplayBackend::Watch(std::function<void(engine::KeyCode)> onKey, std::function<void()> onPaused, Wall wall)
{
    m_watched = true;
    m_onKey = std::move(onKey);
    m_onPaused = std::move(onPaused);
    m_wall = std::move(wall);
    m_due = m_wall.now();
}

void ReplayBackend::SetSpeed(double speed)
{
    if (speed > 0.0) m_speed = speed;
}

double ReplayBackend::BeginFrame(int targetFrameRate)
{
    const double inner = m_inner.Clock().BeginFrame(targetFrameRate);
    if (m_watched && m_playing) HoldWhilePaused(targetFrameRate);
    if (m_begun)
    {
        m_begun = false;
        m_playing = true;
    }
    else if (m_playing)
    {
        ++m_frame;
        if (m_step < m_replay.steps.size() && ++m_stepFrame >= m_replay.steps[m_step].frames &&
            m_step + 1 < m_replay.steps.size())
        {
            ++m_step;
            m_stepFrame = 0;
        }
    }
    // Past the recording's end (a run that goes on), frames keep its last length.
    const double seconds = m_playing && !m_replay.steps.empty() ? m_replay.steps[m_step].seconds : inner;
    m_ahead += seconds - inner;
    if (m_watched && m_playing) KeepToWallClock(seconds);
    return seconds;
}

void ReplayBackend::HoldWhilePaused(int targetFrameRate)
{
    // No frame runs while paused: the run cannot tell a paused replay from one that never stopped. The
    // window still answers, and its picture is drawn again with what the watcher changed.
    if (!m_paused) return;
    while (m_paused && !m_quit)
    {
        PumpWindow();
        if (m_onPaused) m_onPaused();
        m_inner.Renderer().RenderFrame();
        m_inner.Clock().BeginFrame(targetFrameRate);
        m_wall.waitUntil(m_wall.now() + PAUSED_WAIT);
    }
    m_due = m_wall.now();
}

void ReplayBackend::KeepToWallClock(double seconds)
{
    m_due += std::chrono::duration_cast<WallClock::duration>(std::chrono::duration<double>(seconds / m_speed));
    const WallClock::time_point now = m_wall.now();
    if (now < m_due)
    {
        m_wall.waitUntil(m_due);
        m_behind = false;
        return;
    }
    m_behind = now - m_due > std::chrono::duration<double>(seconds / m_speed);
    if (now - m_due > std::chrono::duration<double>(GIVE_UP_SECONDS))
    {
        m_due = now;
        m_behind = false;
    }
}

void ReplayBackend::RenderFrame()
{
    // A late frame is not drawn: without waiting for the display, the frames after it catch up (2x).
    if (!m_behind) m_inner.Renderer().RenderFrame();
}

double ReplayBackend::FixedStep() const
{
    return m_playing ? m_replay.fixedStep : m_inner.Clock().FixedStep();
}

void ReplayBackend::PumpWindow()
{
    WindowEventsOnly window(m_onKey, m_onFocusLost, m_quit);
    m_inner.PumpEvents(window);
}

void ReplayBackend::PumpEvents(engine::IPlatformEvents& events)
{
    PumpWindow();
    // Closing the window while paused, or now, ends the session as it would without the replay.
    if (m_quit)
    {
        m_quit = false;
        events.OnQuitRequested();
    }
    if (!m_playing) return;
    const auto& recorded = m_replay.events;
    while (m_event < recorded.size() && recorded[m_event].frame == m_frame)
    {
        const ReplayEvent& event = recorded[m_event++];
        if (event.kind == ReplayEvent::Kind::Advert || event.kind == ReplayEvent::Kind::Reward)
        {
            if (m_onGameEvent) m_onGameEvent(event);
        }
        else if (m_watched)
            DeliverToWindow(event, events);
        else
            Deliver(event, events);
    }
}

void ReplayBackend::DeliverToWindow(const ReplayEvent& event, engine::IPlatformEvents& events)
{
    // The picture keeps to the window: the recorded screen's pixels are mapped onto the window's. In a
    // window of the recorded size (the usual case) nothing moves; in another, the aim may land otherwise.
    using K = ReplayEvent::Kind;
    if (event.kind == K::Resize)
    {
        m_recordedScreen = event.position;
        return;
    }
    ReplayEvent mapped = event;
    if ((event.kind == K::PointerDown || event.kind == K::PointerMove || event.kind == K::PointerUp) &&
        m_recordedScreen.x > 0.0f && m_recordedScreen.y > 0.0f)
    {
        mapped.position.x *= static_cast<float>(m_inner.ScreenWidth()) / m_recordedScreen.x;
        mapped.position.y *= static_cast<float>(m_inner.ScreenHeight()) / m_recordedScreen.y;
    }
    Deliver(mapped, events);
}
