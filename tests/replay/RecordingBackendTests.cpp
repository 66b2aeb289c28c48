#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Screen.h"
#include "replay/RecordingBackend.h"
#include "replay/ReplayBackend.h"

#include <gtest/gtest.h>

namespace
{
/// Notes what reaches the engine, frame by frame.
class Sink final : public engine::IPlatformEvents
{
public:
    void OnPointerDown(engine::Vector2 p) override { Add("down", p); }
    void OnPointerMove(engine::Vector2 p) override { Add("move", p); }
    void OnPointerUp(engine::Vector2 p) override { Add("up", p); }
    void OnKeyDown(engine::KeyCode key) override { Add("keydown " + std::string(engine::KeyCodeName(key)), {}); }
    void OnKeyUp(engine::KeyCode key) override { Add("keyup " + std::string(engine::KeyCodeName(key)), {}); }
    void OnQuitRequested() override { Add("quit", {}); }
    void OnFocusChanged(bool on) override { Add(on ? "focus on" : "focus off", {}); }
    void OnPauseChanged(bool on) override { Add(on ? "pause on" : "pause off", {}); }
    void OnResized(int w, int h) override { Add("resize", {static_cast<float>(w), static_cast<float>(h)}); }

    int frame = 0;
    std::vector<std::string> seen;

private:
    void Add(const std::string& what, engine::Vector2 p)
    {
        seen.push_back(std::to_string(frame) + " " + what + " " + std::to_string(p.x) + "," + std::to_string(p.y));
    }
};

/// Runs `frames` frames of `backend` as the engine does: the clock, then the events; returns the lengths.
std::vector<double> Drive(engine::IBackend& backend, Sink& sink, int frames, const std::function<void(int)>& before)
{
    std::vector<double> lengths;
    for (int i = 0; i < frames; ++i)
    {
        sink.frame = i;
        if (before) before(i);
        lengths.push_back(backend.Clock().BeginFrame(60));
        backend.PumpEvents(sink);
    }
    return lengths;
}
} // namespace

TEST(RecordingBackend, PlaysBackEveryInputInItsFrameWithTheFrameLengths)
{
    const auto script = engine::InputScript::Parse("0.05 down 10 20\n0.1 move 11.5 20\n0.1 key Escape\n"
                                                   "0.2 focus off\n0.25 focus on\n0.3 resize 540 960\n0.4 up 3 4\n",
                                                   "test");
    ASSERT_TRUE(script) << script.ErrorText();
    engine::HeadlessBackend headless({.fixedStep = 0.025});
    headless.SetScript(*script);
    RecordingBackend recorder(headless);
    engine::Screen::SetSize(540, 960); // the run's screen when the recording begins
    Sink live;
    // Frames before Begin() are left out: the recording starts with the frame after it.
    std::vector<double> lengths = Drive(recorder, live, 30, [&recorder](int i) {
        if (i == 1) recorder.Begin();
    });
    Replay replay;
    recorder.TakeInto(replay);
    EXPECT_EQ(replay.FrameCount(), 29u);
    EXPECT_EQ(replay.fixedStep, 0.025);

    engine::HeadlessBackend quiet({.fixedStep = 0.025});
    quiet.InjectPointer(true, {99, 99}); // the watcher's own finger never reaches the run
    ReplayBackend player(quiet, replay);
    Sink watched;
    std::vector<double> replayed = Drive(player, watched, 30, [&player](int i) {
        if (i == 1) player.Begin();
    });
    EXPECT_TRUE(player.Finished());
    EXPECT_EQ(replayed, lengths);
    // The playback starts by giving the run the recorded screen, in which the pointer's pixels were
    // measured. The first live frame's events came before the recording began; the rest match frame for frame.
    std::vector<std::string> expected{"1 resize 540.000000,960.000000"};
    for (const std::string& line : live.seen)
        if (!line.starts_with("0 ")) expected.push_back(line);
    EXPECT_EQ(watched.seen, expected);
    EXPECT_EQ(watched.seen.size(), 9u);
}
