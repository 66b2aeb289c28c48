#pragma once

#include "engine/core/IPlatformEvents.h"

#include <SDL.h>
#include <map>

namespace engine::sdl2
{

/// Game controllers through SDL's game controller interface: every pad plugged in is opened (also those
/// plugged in while the game runs); the one that reported last is the pad in use, whose buttons and
/// sticks reach the engine. Main thread only.
class SdlPads
{
public:
    SdlPads() = default;
    SdlPads(const SdlPads&) = delete;
    SdlPads& operator=(const SdlPads&) = delete;
    ~SdlPads() { Close(); }

    /// Starts SDL's controller subsystem; the pads already plugged in arrive as "added" events.
    void Open();
    void Close();
    /// Handles a controller event; false for any other event.
    bool OnEvent(const SDL_Event& event, IPlatformEvents& events);
    /// The pad in use, or nullptr (rumble goes there).
    SDL_GameController* InUse() const;

private:
    void Add(int deviceIndex, IPlatformEvents& events);
    void Remove(SDL_JoystickID id, IPlatformEvents& events);
    /// Whether `id` is open; it becomes the pad in use.
    bool Use(SDL_JoystickID id);

    std::map<SDL_JoystickID, SDL_GameController*> m_pads;
    SDL_JoystickID m_inUse = -1;
    bool m_started = false;
};

} // namespace engine::sdl2
