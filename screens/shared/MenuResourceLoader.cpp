/*
 * Looks up season pictures by name and puts the season's background on a page. Lookups go through
 * Get, which answers with the live table or, before one exists, with a built-in one holding the
 * default names, so callers need no check of their own.
 */
#include "screens/shared/MenuResourceLoader.h"

#include "engine/ui/Image.h"

const std::string& MenuResourceTable::Background(MapData::TypeRoad season) const
{
    switch (season)
    {
    case MapData::TypeRoad::Spring: return m_bgSpring;
    case MapData::TypeRoad::Summer: return m_bgSummer;
    case MapData::TypeRoad::Autumn: return m_bgAntunm;
    case MapData::TypeRoad::Winter: return m_bgWinter;
    }
    // Reached only by a value outside the four seasons, which then gets the spring picture.
    return m_bgSpring;
}

const std::string& MenuResourceTable::Disc(MapData::TypeRoad season) const
{
    switch (season)
    {
    case MapData::TypeRoad::Spring: return m_spriteSpringDisc;
    case MapData::TypeRoad::Summer: return m_spriteSummerDisc;
    case MapData::TypeRoad::Autumn: return m_spriteAntunmDisc;
    case MapData::TypeRoad::Winter: return m_spriteWinterDisc;
    }
    return m_spriteSpringDisc;
}

const MenuResourceTable& MenuResourceLoader::Get()
{
    // Pages built without the scene's table still get the game's pictures.
    static const MenuResourceTable defaults;
    const MenuResourceLoader* live = Instance();
    return live ? *live : defaults;
}

void MenuResourceLoader::ShowSeasonBackground(engine::ui::Image* background)
{
    if (background) background->SetSprite(Get().Background(MapData::CurrentSeason()));
}
