#pragma once

#include "engine/backends/sdl2/video/SdlPads.h"
#include "engine/core/IHaptics.h"

#include <SDL.h>

namespace engine::sdl2
{

/// A real rumble on the game controller in use, else on the first controller or haptic device that can
/// rumble; otherwise pulses do nothing, which is said once in the log. Devices plugged in later are found
/// at the next pulse.
class SdlHaptics final : public IHaptics
{
public:
    SdlHaptics() = default;
    /// Rumbles the pad in use of `pads` first.
    SdlHaptics(const SdlPads& pads) : m_pads(&pads) {}
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;
    ~SdlHaptics() override { Close(); }

    /// Starts SDL's controller and haptic subsystems and opens the first device that can rumble.
    void Open();
    void Close();
    void PulseMedium() override;
    bool hasDevice() const { return m_controller != nullptr || m_haptic != nullptr; }

private:
    bool FindDevice();

    const SdlPads* m_pads = nullptr;
    SDL_GameController* m_controller = nullptr;
    SDL_Haptic* m_haptic = nullptr;
    bool m_started = false;
    bool m_saidNone = false;
};

} // namespace engine::sdl2
