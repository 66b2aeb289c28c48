#pragma once

#include "engine/core/Result.h"
#include "engine/core/WindowPlacement.h"

#include <optional>
#include <string>

namespace engine
{

class IFrameClock;
class IHaptics;
class IPlatformEvents;
class IReachability;
class IRenderer;

/// What the app asks of a backend when it starts.
struct BackendConfig
{
    std::string title = "Spindle Rush";
    int width = 720; // a phone held upright
    int height = 1280;
    bool fullscreen = false;
    /// A PNG for the window's icon; none when empty.
    std::string iconPath = {};
    /// Where the window opens and its size, in desktop points (a remembered window); without it the window
    /// is `width` x `height`, centred. A place off every display is moved back onto the primary one.
    std::optional<WindowRect> placement = std::nullopt;
    /// The widest shape the game lays out (width / height): a wider window shows the drawing area
    /// centred at that shape with bars at its sides. 0: the drawing area is the whole window.
    float maxAspect = 0.0f;
};

/// A platform the engine runs on: a window (or none), its events, its clock, its renderer and its
/// services. The headless backend and the desktop one implement this; only executables pick one.
class IBackend
{
public:
    virtual ~IBackend() = default;
    /// Opens the window and devices; an error with a message for the player on failure.
    virtual Result<void> Create(const BackendConfig& config) = 0;
    /// Closes everything Create opened; safe to call twice.
    virtual void Destroy() = 0;
    /// The drawing area in pixels; changes are also reported through IPlatformEvents::OnResized.
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
    /// Switches between a window and the whole screen; the engine calls it when Screen::SetFullScreen
    /// asked for a change. A size change that follows is reported through OnResized.
    virtual void SetFullscreen(bool fullscreen) = 0;
    virtual bool IsFullscreen() const = 0;
    /// Delivers everything that happened since the last call.
    virtual void PumpEvents(IPlatformEvents& events) = 0;
    virtual IFrameClock& Clock() = 0;
    virtual IRenderer& Renderer() = 0;
    virtual IHaptics& Haptics() = 0;
    virtual IReachability& Reachability() = 0;
};

} // namespace engine
