/*
 * Plays one short rumble on whichever device can do it. PulseMedium tries the pad in use, then the
 * device held open here, and searches for one when none is held. FindDevice keeps at most one
 * device, a controller or else a plain haptic device.
 */
#include "engine/backends/sdl2/video/SdlHaptics.h"

#include "engine/log/EngineLog.h"

#include <string>

namespace engine::sdl2
{

namespace
{
constexpr Uint16 MEDIUM = 0x8000; // half of full strength on both motors
constexpr Uint32 PULSE_MS = 60;
} // namespace

void SdlHaptics::Open()
{
    if (m_started) return;
    m_started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC) == 0;
    if (!m_started) EngineLog::Info(std::string("no haptics subsystem: ") + SDL_GetError());
    // Returns at once without a device if the subsystems did not start.
    FindDevice();
}

bool SdlHaptics::FindDevice()
{
    if (!m_started) return false;
    for (int i = 0; i < SDL_NumJoysticks() && m_controller == nullptr; ++i)
    {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* pad = SDL_GameControllerOpen(i);
        // A pad that cannot rumble is closed again, so that only the kept one stays open.
        if (pad != nullptr && SDL_GameControllerHasRumble(pad))
            m_controller = pad;
        else if (pad != nullptr)
            SDL_GameControllerClose(pad);
    }
    for (int i = 0; i < SDL_NumHaptics() && m_controller == nullptr && m_haptic == nullptr; ++i)
    {
        SDL_Haptic* haptic = SDL_HapticOpen(i);
        // The order matters: SDL plays a simple rumble only after SDL_HapticRumbleInit has
        // succeeded on the device.
        if (haptic != nullptr && SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0)
            m_haptic = haptic;
        else if (haptic != nullptr)
            SDL_HapticClose(haptic);
    }
    return hasDevice();
}

void SdlHaptics::PulseMedium()
{
    SDL_GameController* inUse = m_pads ? m_pads->InUse() : nullptr;
    if (inUse != nullptr && SDL_GameControllerHasRumble(inUse) &&
        SDL_GameControllerRumble(inUse, MEDIUM, MEDIUM, PULSE_MS) == 0)
        return;
    if (!hasDevice() && !FindDevice())
    {
        if (!m_saidNone) EngineLog::Info("no device that can rumble: vibration pulses do nothing");
        m_saidNone = true;
        return;
    }
    if (m_controller != nullptr && SDL_GameControllerRumble(m_controller, MEDIUM, MEDIUM, PULSE_MS) == 0) return;
    if (m_haptic != nullptr && SDL_HapticRumblePlay(m_haptic, 0.5f, PULSE_MS) == 0) return;
    // The device went away (unplugged): forget it and look again next time.
    Close();
    // This pulse is lost, but the restart has already searched again, so the next one can use
    // another device.
    Open();
}

void SdlHaptics::Close()
{
    if (m_controller != nullptr) SDL_GameControllerClose(m_controller);
    if (m_haptic != nullptr) SDL_HapticClose(m_haptic);
    m_controller = nullptr;
    m_haptic = nullptr;
    // Devices are closed before their subsystems. SDL counts the starts of each subsystem, so
    // other users keep theirs running, and m_started keeps a second Close from taking one away.
    if (m_started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC);
    m_started = false;
}

} // namespace engine::sdl2
