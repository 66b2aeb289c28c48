/*
 * Assembles the four seasons from two pairs of builders: the summer pair also makes spring and the
 * winter pair also makes autumn, chosen by a bool. Both lists run Spring, Summer, Autumn, Winter,
 * so one season index picks the matching environment and dressing.
 */
#include "game/scenery/SeasonScenery.h"

#include "engine/core/GameObject.h"
#include "game/MapData.h"

namespace scenery
{

std::vector<Enviroment> AllEnvironments()
{
    std::vector<Enviroment> all;
    all.push_back(SummerEnvironment(true));
    all.push_back(SummerEnvironment(false));
    all.push_back(WinterEnvironment(true));
    all.push_back(WinterEnvironment(false));
    return all;
}

std::vector<engine::GameObject*> BuildThemes(engine::GameObject* parent)
{
    const char* names[] = {"ThemeSpring", "ThemeSummer", "ThemeAutumn", "ThemeWinter"};
    std::vector<engine::GameObject*> themes;
    for (int season = 0; season < 4; ++season)
    {
        engine::GameObject* theme = engine::GameObject::Create(names[season], parent);
        // Off while it is filled: only the season's own dressing ever becomes active.
        theme->SetActive(false);
        // The loop index doubles as the enum value, so `names` and TypeRoad have to keep the same
        // order.
        const auto type = static_cast<MapData::TypeRoad>(season);
        if (type == MapData::TypeRoad::Spring || type == MapData::TypeRoad::Summer)
            BuildSummerTheme(*theme, type == MapData::TypeRoad::Spring);
        else
            BuildWinterTheme(*theme, type == MapData::TypeRoad::Autumn);
        themes.push_back(theme);
    }
    return themes;
}

} // namespace scenery
