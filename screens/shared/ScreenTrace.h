#pragma once

#include "game/RunTrace.h"

#include <string_view>

/// The screens' lines of the run trace: "page" (opened or closed), "click" (a button by name),
/// "unlock", "gems" and "scene", each stamped with the game time.
class ScreenTrace
{
public:
    static RunTrace::Line Line(std::string_view event);
    static void Page(std::string_view page, bool enabled);
    static void Click(std::string_view page, std::string_view button);
    static void Scene(std::string_view scene);
    static void Gems(int before, int after, std::string_view reason);
    static void Unlock(int songId, std::string_view how);
};
