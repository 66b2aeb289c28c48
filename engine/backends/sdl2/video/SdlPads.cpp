/*
 * Keeps the open game controllers in a map by instance id and turns SDL's controller events into
 * calls on IPlatformEvents. OnEvent sends device events to Add and Remove, which also choose the
 * pad in use; mapped buttons can switch that pad, while axes only report from it. A controller
 * event counts as handled even when nothing is passed on.
 */
#include "engine/backends/sdl2/video/SdlPads.h"

#include "engine/log/EngineLog.h"

#include <string>

namespace engine::sdl2
{
namespace
{
PadButton ToPadButton(Uint8 button)
{
    switch (button)
    {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DPadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DPadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DPadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DPadRight;
    default: return PadButton::None;
    }
}

// Leaves `out` untouched when it returns false, as it does for the triggers, which SDL also
// reports as axes.
bool ToPadAxis(Uint8 axis, PadAxis& out)
{
    switch (axis)
    {
    case SDL_CONTROLLER_AXIS_LEFTX: out = PadAxis::LeftX; return true;
    case SDL_CONTROLLER_AXIS_LEFTY: out = PadAxis::LeftY; return true;
    case SDL_CONTROLLER_AXIS_RIGHTX: out = PadAxis::RightX; return true;
    case SDL_CONTROLLER_AXIS_RIGHTY: out = PadAxis::RightY; return true;
    default: return false;
    }
}

// SDL axes run from -32768 to 32767, so a full positive push gives exactly 1 and a full negative
// one lands a hair below -1.
constexpr float AXIS_FULL = 32767.0f;
} // namespace

void SdlPads::Open()
{
    // SDL counts subsystem starts, so one start must match one quit in Close. After a failure
    // m_started stays false and a later Open tries again.
    if (m_started) return;
    m_started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!m_started) EngineLog::Info(std::string("no game controller subsystem: ") + SDL_GetError());
}

void SdlPads::Close()
{
    // Pads are closed while the subsystem still runs. A second call, such as the destructor's,
    // finds the map empty and m_started false.
    for (auto& [id, pad] : m_pads) SDL_GameControllerClose(pad);
    m_pads.clear();
    m_inUse = -1;
    if (m_started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    m_started = false;
}

SDL_GameController* SdlPads::InUse() const
{
    const auto found = m_pads.find(m_inUse);
    return found == m_pads.end() ? nullptr : found->second;
}

bool SdlPads::Use(SDL_JoystickID id)
{
    if (m_pads.count(id) == 0) return false;
    m_inUse = id;
    return true;
}

void SdlPads::Add(int deviceIndex, IPlatformEvents& events)
{
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (pad == nullptr)
    {
        EngineLog::Info(std::string("a game controller could not be opened: ") + SDL_GetError());
        return;
    }
    // The added event carries a device index, but the later events carry the instance id, so the
    // map is keyed by the latter.
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    if (!m_pads.emplace(id, pad).second)
    {
        SDL_GameControllerClose(pad); // already open: SDL counts the second open
        return;
    }
    const char* name = SDL_GameControllerName(pad);
    EngineLog::Info(std::string("game controller plugged in: ") + (name ? name : "unnamed"));
    // Only the first pad is taken up at once; another one takes over when one of its mapped
    // buttons reports.
    if (m_inUse < 0) m_inUse = id;
    events.OnPadAdded();
}

void SdlPads::Remove(SDL_JoystickID id, IPlatformEvents& events)
{
    const auto found = m_pads.find(id);
    if (found == m_pads.end()) return;
    SDL_GameControllerClose(found->second);
    m_pads.erase(found);
    // Compared before m_inUse is reassigned. With pads 0, 2 and 3 open and 2 in use, unplugging 2
    // hands over to 0, the lowest id left.
    const bool wasInUse = id == m_inUse;
    if (wasInUse) m_inUse = m_pads.empty() ? -1 : m_pads.begin()->first;
    EngineLog::Info(wasInUse ? "the game controller in use was unplugged" : "a game controller was unplugged");
    events.OnPadRemoved(wasInUse);
}

bool SdlPads::OnEvent(const SDL_Event& event, IPlatformEvents& events)
{
    switch (event.type)
    {
    case SDL_CONTROLLERDEVICEADDED: Add(event.cdevice.which, events); return true;
    case SDL_CONTROLLERDEVICEREMOVED: Remove(event.cdevice.which, events); return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    {
        const PadButton button = ToPadButton(event.cbutton.button);
        // The button is checked first, so an unmapped one does not switch pads. A release switches
        // just as a press does.
        if (button != PadButton::None && Use(event.cbutton.which))
            events.OnPadButton(button, event.type == SDL_CONTROLLERBUTTONDOWN);
        return true;
    }
    case SDL_CONTROLLERAXISMOTION:
    {
        PadAxis axis = PadAxis::LeftX;
        // Only the pad in use moves the aim; a resting stick of another pad must not take over.
        if (ToPadAxis(event.caxis.axis, axis) && event.caxis.which == m_inUse)
            events.OnPadAxis(axis, static_cast<float>(event.caxis.value) / AXIS_FULL);
        return true;
    }
    default: return false;
    }
}

} // namespace engine::sdl2
