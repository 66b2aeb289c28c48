#pragma once

#include "game/scenery/Enviroment.h"

#include <vector>

namespace engine
{
class GameObject;
}

/// The scenery of the four seasons. Winter (a snow road with pines, snowmen and reindeer) and Summer
/// (a beach road by the sea, with palms, a ship and a whale) are the seasons the game plays; Autumn and
/// Spring are variants of them in other colours.
namespace scenery
{

/// Where the placed scenery and the dressing of every season stand relative to the road.
inline constexpr float ROAD_HALF_WIDTH = 7.0f;

Enviroment WinterEnvironment(bool autumn);
Enviroment SummerEnvironment(bool spring);
/// Fills `root` with the season's sky, ground beyond the road and horizon.
void BuildWinterTheme(engine::GameObject& root, bool autumn);
void BuildSummerTheme(engine::GameObject& root, bool spring);

/// The four environments, indexed by season (Spring, Summer, Autumn, Winter).
std::vector<Enviroment> AllEnvironments();
/// The four seasons' dressing as inactive children of `parent`, indexed by season.
std::vector<engine::GameObject*> BuildThemes(engine::GameObject* parent);

} // namespace scenery
