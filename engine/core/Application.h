#pragma once

#include "engine/core/IReachability.h"

namespace engine
{

class IHaptics;

/// Process-wide settings and platform services, as the engine's frame loop exposes them to the game.
/// The writable data folder is engine::DataFolder (engine/storage).
class Application
{
public:
    /// Whether an Engine is running (game code may then use scenes, objects and routines).
    static bool isPlaying();
    /// Asks the frame loop to stop after the current frame.
    static void Quit() { s_quitRequested = true; }
    static bool isQuitRequested() { return s_quitRequested; }
    /// Whether the window has the input focus (always true headless).
    static bool isFocused() { return s_focused; }
    /// Whether the app is in the background.
    static bool isPaused() { return s_paused; }
    /// Frames per second the loop aims for; -1 runs as fast as the backend allows.
    static int targetFrameRate() { return s_targetFrameRate; }
    static void SetTargetFrameRate(int fps) { s_targetFrameRate = fps; }

    /// Frames the renderer waits for the display per frame: 0 off, 1 every refresh (the default).
    static int vSyncCount() { return s_vSyncCount; }
    static void SetVSyncCount(int count) { s_vSyncCount = count < 0 ? 0 : count; }

    static NetworkReachability internetReachability();
    /// The backend's vibration motor; a pulse with no backend running does nothing.
    static void PulseMediumHaptic();

    // Set by the engine.
    static void SetServices(IHaptics* haptics, IReachability* reachability);
    static void SetFocused(bool focused) { s_focused = focused; }
    static void SetPaused(bool paused) { s_paused = paused; }
    static void ClearQuitRequest() { s_quitRequested = false; }

private:
    static inline bool s_quitRequested = false;
    static inline bool s_focused = true;
    static inline bool s_paused = false;
    static inline int s_targetFrameRate = -1;
    static inline int s_vSyncCount = 1;
    static inline IHaptics* s_haptics = nullptr;
    static inline IReachability* s_reachability = nullptr;
};

} // namespace engine
