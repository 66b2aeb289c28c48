/*
 * Translates pad buttons and axes to script names and back through two tables indexed by enum
 * value, so each table must keep its enum's order. Name matching is exact, including case.
 */
#include "engine/core/PadButton.h"

#include <array>
#include <cstddef>

namespace engine
{
namespace
{
constexpr std::array<std::string_view, static_cast<std::size_t>(PadButton::Count)> BUTTON_NAMES = {
    "",       "a",        "b",        "x",         "y", "back", "start", "leftshoulder", "rightshoulder",
    "dpadup", "dpaddown", "dpadleft", "dpadright",
};
constexpr std::array<std::string_view, static_cast<std::size_t>(PadAxis::Count)> AXIS_NAMES = {"leftx", "lefty",
                                                                                               "rightx", "righty"};
} // namespace

std::string_view PadButtonName(PadButton button)
{
    const auto i = static_cast<std::size_t>(button);
    return i < BUTTON_NAMES.size() ? BUTTON_NAMES[i] : "";
}

PadButton PadButtonFromName(std::string_view name)
{
    // Starts at 1 because slot 0 is the empty name of None; "dpadup" matches at 9, the value of
    // DPadUp.
    for (std::size_t i = 1; i < BUTTON_NAMES.size(); ++i)
        if (BUTTON_NAMES[i] == name) return static_cast<PadButton>(i);
    return PadButton::None;
}

std::string_view PadAxisName(PadAxis axis)
{
    const auto i = static_cast<std::size_t>(axis);
    return i < AXIS_NAMES.size() ? AXIS_NAMES[i] : "";
}

bool PadAxisFromName(std::string_view name, PadAxis& axis)
{
    // An unknown name leaves axis as the caller had it, so only the return value tells failure
    // from success.
    for (std::size_t i = 0; i < AXIS_NAMES.size(); ++i)
        if (AXIS_NAMES[i] == name)
        {
            axis = static_cast<PadAxis>(i);
            return true;
        }
    return false;
}

} // namespace engine
