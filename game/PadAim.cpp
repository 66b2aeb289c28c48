/*
 * Turns the left stick's horizontal axis into an aim and a push.
 */
#include "game/PadAim.h"

#include "engine/core/Input.h"

#include <cmath>

using engine::Input;
using engine::PadAxis;

std::optional<float> PadAim::StickAim()
{
    const float x = Input::GetPadAxis(PadAxis::LeftX);
    if (std::fabs(x) <= DEAD_ZONE) return std::nullopt;
    return x;
}

bool PadAim::Pushed()
{
    // Going from 0.1 to 0.4 is a push; 0.4 to 0.6 is not.
    return Held() && std::fabs(Input::GetPadAxisBefore(PadAxis::LeftX)) <= DEAD_ZONE;
}
