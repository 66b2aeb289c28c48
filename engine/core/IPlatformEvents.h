#pragma once

#include "engine/core/KeyCode.h"
#include "engine/core/PadButton.h"
#include "engine/math/Vector2.h"

#include <string>
#include <string_view>

namespace engine
{

/// What a backend reports while it pumps its events. Pointer positions are pixels, origin bottom-left.
class IPlatformEvents
{
public:
    virtual ~IPlatformEvents() = default;
    virtual void OnPointerDown(Vector2 position) = 0;
    virtual void OnPointerMove(Vector2 position) = 0;
    virtual void OnPointerUp(Vector2 position) = 0;
    /// Mouse wheel lines, y positive when turned away from the player.
    virtual void OnScroll(Vector2 /*delta*/) {}
    virtual void OnKeyDown(KeyCode key) = 0;
    virtual void OnKeyUp(KeyCode key) = 0;
    /// Characters typed (UTF-8), beside the key presses that made them.
    virtual void OnTextInput(std::string_view /*text*/) {}
    /// The game controller in use: a button, a stick (-1 to 1); pads plugged in and out.
    virtual void OnPadButton(PadButton /*button*/, bool /*down*/) {}
    virtual void OnPadAxis(PadAxis /*axis*/, float /*value*/) {}
    virtual void OnPadAdded() {}
    virtual void OnPadRemoved(bool /*wasInUse*/) {}
    /// The window was closed or the platform asks the app to end.
    virtual void OnQuitRequested() = 0;
    virtual void OnFocusChanged(bool focused) = 0;
    /// The app went to the background (minimised, screen off) or came back.
    virtual void OnPauseChanged(bool paused) = 0;
    virtual void OnResized(int width, int height) = 0;
    /// A file or folder was dropped onto the window.
    virtual void OnFileDropped(const std::string& /*path*/) {}
};

} // namespace engine
