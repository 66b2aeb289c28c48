#pragma once

#include <cstdint>

namespace engine
{

class IFrameClock;

namespace detail
{
struct TimeState
{
    double time = 0.0;         // scaled game time at this frame
    double unscaledTime = 0.0; // unscaled time at this frame
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    std::uint64_t frameCount = 0;
    const IFrameClock* clock = nullptr;
};
extern TimeState g_time;
} // namespace detail

/// The engine's clock, the only time gameplay reads. Values are those of the current frame; frame 1 is
/// the first frame the engine runs, and its time is one frame step (time counts the end of the step).
class Time
{
public:
    /// Game time in seconds, scaled by timeScale.
    static float time() { return static_cast<float>(detail::g_time.time); }
    static double timeAsDouble() { return detail::g_time.time; }
    /// Seconds this frame took in game time: unscaled delta × timeScale. With a measuring clock the delta
    /// is capped at maximumDeltaTime so a long stall does not make the game jump; a fixed step is whole.
    static float deltaTime() { return detail::g_time.deltaTime; }
    static float unscaledDeltaTime() { return detail::g_time.unscaledDeltaTime; }
    static float unscaledTime() { return static_cast<float>(detail::g_time.unscaledTime); }
    static float timeScale() { return detail::g_time.timeScale; }
    /// 0 pauses game time (and WaitForSeconds); real-time waits go on.
    static void SetTimeScale(float scale) { detail::g_time.timeScale = scale < 0.0f ? 0.0f : scale; }
    static std::uint64_t frameCount() { return detail::g_time.frameCount; }
    /// The step of the fixed (physics) clock, 0.02 s unless set; widget motions step by it. Not the
    /// frame step of the headless backend.
    static float fixedDeltaTime() { return detail::g_time.fixedDeltaTime; }
    static void SetFixedDeltaTime(float seconds) { detail::g_time.fixedDeltaTime = seconds; }
    static float maximumDeltaTime() { return detail::g_time.maximumDeltaTime; }
    static void SetMaximumDeltaTime(float seconds) { detail::g_time.maximumDeltaTime = seconds; }
    /// Real seconds since start-up, read from the backend's clock at the moment of the call (the headless
    /// clock advances it by exactly one step per frame, so runs repeat exactly).
    static double realtimeSinceStartup();
};

} // namespace engine
