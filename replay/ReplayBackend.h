#pragma once

#include "engine/core/IRenderer.h"
#include "engine/core/KeyCode.h"
#include "engine/core/Result.h"
#include "replay/Replay.h"
#include "replay/WrappedBackend.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <thread>

/// The wall clock a watched replay keeps to: the time now, and a wait until a moment.
struct ReplayWall
{
    using Clock = std::chrono::steady_clock;
    std::function<Clock::time_point()> now = [] { return Clock::now(); };
    std::function<void(Clock::time_point)> waitUntil = [](Clock::time_point until) {
        std::this_thread::sleep_until(until);
    };
};

/// Plays a recorded run back to the engine: from Begin() on, every frame lasts what it lasted when it was
/// recorded and gets exactly the inputs it got then. Before Begin(), and for what the inner backend does
/// besides (drawing, quitting), the inner backend answers; its own pointer and keys do not reach the run.
///
/// Headless, frames go as fast as they run. Watched in a window (Watch()), the recorded frames keep to the
/// wall clock at the watcher's speed and stand still while paused; the watcher's keys go to the watcher.
/// Speed and pauses change only when frames are shown, never a frame's length or its inputs, so the run goes
/// the same at every speed.
class ReplayBackend final : public WrappedBackend, private engine::IRenderer
{
public:
    using Wall = ReplayWall;
    using WallClock = ReplayWall::Clock;

    ReplayBackend(engine::IBackend& inner, const Replay& replay) : WrappedBackend(inner), m_replay(replay) {}

    /// The recording's frame 0 is the next frame.
    void Begin() { m_begun = true; }
    bool Playing() const { return m_playing; }
    /// Every recorded frame has run.
    bool Finished() const { return m_playing && m_frame + 1 >= m_replay.FrameCount(); }
    /// The recorded frame running now (0 is the recording's first).
    std::uint64_t Frame() const { return m_frame; }

    /// Paces the frames to the wall clock from now on and gives every key the watcher presses to `onKey`;
    /// `onPaused` runs whenever the picture of a paused replay is drawn again (after the watcher's keys).
    void Watch(std::function<void(engine::KeyCode)> onKey, std::function<void()> onPaused, ReplayWall wall = {});
    /// Called when the window loses the focus while watched (the watcher has gone elsewhere).
    void OnFocusLost(std::function<void()> onFocusLost) { m_onFocusLost = std::move(onFocusLost); }
    /// Recorded seconds per wall-clock second; above 0.
    void SetSpeed(double speed);
    double Speed() const { return m_speed; }
    void SetPaused(bool paused) { m_paused = paused; }
    bool Paused() const { return m_paused; }

    /// Hands the recorded game events (Advert, Reward) to `onGameEvent` in their frames, before the frame's
    /// components run, as the recorded inputs are.
    void OnGameEvents(std::function<void(const ReplayEvent&)> onGameEvent) { m_onGameEvent = std::move(onGameEvent); }

    void PumpEvents(engine::IPlatformEvents& events) override;
    engine::IRenderer& Renderer() override { return *this; }

private:
    double BeginFrame(int targetFrameRate) override;
    double RealtimeSinceStartup() const override { return m_inner.Clock().RealtimeSinceStartup() + m_ahead; }
    double FixedStep() const override;
    void RenderFrame() override;

    void PumpWindow();
    void DeliverToWindow(const ReplayEvent& event, engine::IPlatformEvents& events);
    void HoldWhilePaused(int targetFrameRate);
    void KeepToWallClock(double seconds);

    const Replay& m_replay;
    bool m_begun = false;
    bool m_playing = false;
    std::uint64_t m_frame = 0;
    std::size_t m_step = 0;
    std::uint32_t m_stepFrame = 0; // frames of steps[m_step] already run
    std::size_t m_event = 0;
    double m_ahead = 0.0; // how far the recorded frames have run ahead of the inner clock

    // Watching in a window.
    bool m_watched = false;
    std::function<void(engine::KeyCode)> m_onKey;
    std::function<void()> m_onPaused;
    std::function<void()> m_onFocusLost;
    std::function<void(const ReplayEvent&)> m_onGameEvent;
    Wall m_wall;
    bool m_quit = false; // the window asked to close; the engine hears it at the next PumpEvents
    double m_speed = 1.0;
    bool m_paused = false;
    WallClock::time_point m_due{};    // when the frame running now is due on the wall clock
    bool m_behind = false;            // the frame is late: it is not drawn, so the next can catch up
    engine::Vector2 m_recordedScreen; // the screen the recorded pointer's pixels belong to
};
