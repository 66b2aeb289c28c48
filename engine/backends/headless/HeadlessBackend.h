#pragma once

#include "engine/backends/headless/HeadlessClock.h"
#include "engine/backends/headless/HeadlessServices.h"
#include "engine/backends/headless/InputScript.h"
#include "engine/core/IBackend.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace engine
{

struct HeadlessOptions
{
    double fixedStep = 1.0 / 60.0; // seconds per frame
    int width = 720;               // the screen the game believes it has
    int height = 1280;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    /// While this answers true, each frame lasts its step of real time too (see HeadlessClock).
    std::function<bool()> paceWhile = {};
};

/// No window, no wall clock: a fixed step per frame, input from a script or a test, a renderer that draws
/// nothing. The game and every test drive frames through it.
class HeadlessBackend final : public IBackend
{
public:
    explicit HeadlessBackend(HeadlessOptions options = {});

    Result<void> Create(const BackendConfig& config) override;
    void Destroy() override {}
    int ScreenWidth() const override { return m_width; }
    int ScreenHeight() const override { return m_height; }
    /// No screen to fill: only remembered, so the game reads back what it asked for.
    void SetFullscreen(bool fullscreen) override { m_fullscreen = fullscreen; }
    bool IsFullscreen() const override { return m_fullscreen; }
    void PumpEvents(IPlatformEvents& events) override;
    IFrameClock& Clock() override { return m_clock; }
    IRenderer& Renderer() override { return m_renderer; }
    IHaptics& Haptics() override { return m_haptics; }
    IReachability& Reachability() override { return m_reachability; }

    /// Events to deliver at their times; replaces the events not yet delivered.
    void SetScript(const InputScript& script);
    /// Delivers `event` in the next frame whatever its time says (tests poking input directly).
    void Inject(ScriptedEvent event);
    /// Injects the primary pointer going down at `position`, or moving there while held (autoplay).
    void InjectPointer(bool down, Vector2 position);
    /// Injects the primary pointer going up at `position`.
    void ReleasePointer(Vector2 position);
    /// Injects `key` going down (held from then on) or up.
    void InjectKey(KeyCode key, bool down);
    /// Injects a press of `key`: down and up in the same frame.
    void PressKey(KeyCode key);
    /// Injects a file or folder dropped onto the window.
    void InjectFileDrop(const std::string& path);
    /// Injects typed characters, as a keyboard's text input delivers them.
    void TypeText(std::string text);
    /// Injects a pad button going down or up, or a press of it (down and up in the same frame).
    void InjectPadButton(PadButton button, bool down);
    void PressPadButton(PadButton button);
    /// Injects a pad stick moving to `value` (-1 to 1).
    void InjectPadAxis(PadAxis axis, float value);

    const HeadlessClock& clock() const { return m_clock; }
    const NullRenderer& renderer() const { return m_renderer; }
    const HeadlessHaptics& haptics() const { return m_haptics; }
    HeadlessReachability& reachability() { return m_reachability; }

private:
    void Deliver(const ScriptedEvent& event, IPlatformEvents& events);

    HeadlessOptions m_options;
    HeadlessClock m_clock;
    NullRenderer m_renderer;
    HeadlessHaptics m_haptics;
    HeadlessReachability m_reachability;
    std::vector<ScriptedEvent> m_events;
    std::size_t m_next = 0;
    std::vector<ScriptedEvent> m_injected;
    int m_width;
    int m_height;
    bool m_fullscreen = false;
};

} // namespace engine
