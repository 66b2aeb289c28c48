#pragma once

#include "engine/core/IHaptics.h"

#include <SDL.h>

namespace engine::sdl2
{

/// A real rumble on a game controller or haptic device when one is plugged in; otherwise pulses do
/// nothing, which is said once in the log. Devices plugged in later are found at the next pulse.
class SdlHaptics final : public IHaptics
{
public:
    SdlHaptics() = default;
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

    SDL_GameController* m_controller = nullptr;
    SDL_Haptic* m_haptic = nullptr;
    bool m_started = false;
    bool m_saidNone = false;
};

} // namespace engine::sdl2
