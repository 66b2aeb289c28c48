#pragma once

#include <string_view>

namespace engine
{

/// The buttons of a game controller, laid out as the common pads name them (A at the bottom of the four).
enum class PadButton
{
    None,
    A,
    B,
    X,
    Y,
    Back,
    Start,
    LeftShoulder,
    RightShoulder,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    Count
};

/// The sticks of a game controller, each from -1 to 1 (x right, y down as the pads report it).
enum class PadAxis
{
    LeftX,
    LeftY,
    RightX,
    RightY,
    Count
};

/// Lower-case names as input scripts write them ("a", "start", "dpadleft"); "" for None.
std::string_view PadButtonName(PadButton button);
/// PadButton::None for an unknown name.
PadButton PadButtonFromName(std::string_view name);
/// "leftx", "lefty", "rightx", "righty".
std::string_view PadAxisName(PadAxis axis);
/// False for an unknown name.
bool PadAxisFromName(std::string_view name, PadAxis& axis);

} // namespace engine
