#include "replay/ReplayBackend.h"

#include "engine/core/IPlatformEvents.h"

namespace
{
/// Takes only what the window does by itself from the inner backend: the player's own input stays out of
/// the recorded run.
class WindowEventsOnly final : public engine::IPlatformEvents
{
public:
    explicit WindowEventsOnly(engine::IPlatformEvents& target) : m_target(target) {}
    void OnPointerDown(engine::Vector2) override {}
    void OnPointerMove(engine::Vector2) override {}
    void OnPointerUp(engine::Vector2) override {}
    void OnKeyDown(engine::KeyCode) override {}
    void OnKeyUp(engine::KeyCode) override {}
    void OnQuitRequested() override { m_target.OnQuitRequested(); }
    void OnFocusChanged(bool) override {}
    void OnPauseChanged(bool) override {}
    void OnResized(int, int) override {}

private:
    engine::IPlatformEvents& m_target;
};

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
    case K::Count: break;
    }
}
} // namespace

double ReplayBackend::BeginFrame(int targetFrameRate)
{
    const double inner = m_inner.Clock().BeginFrame(targetFrameRate);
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
    return seconds;
}

double ReplayBackend::FixedStep() const
{
    return m_playing ? m_replay.fixedStep : m_inner.Clock().FixedStep();
}

void ReplayBackend::PumpEvents(engine::IPlatformEvents& events)
{
    WindowEventsOnly window(events);
    m_inner.PumpEvents(window);
    if (!m_playing) return;
    const auto& recorded = m_replay.events;
    while (m_event < recorded.size() && recorded[m_event].frame == m_frame) Deliver(recorded[m_event++], events);
}
