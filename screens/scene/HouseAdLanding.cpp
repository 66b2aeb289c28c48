/*
 * Takes the player to a song's row or to a background, from the menu or from a run that is over.
 * Open stores the target on the live component and tries to land at once; when there is no menu
 * page it starts the menu's load, and Update tries again each frame until the menu is shown.
 * Landing clears the target, so one request lands once.
 */
#include "screens/scene/HouseAdLanding.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "game/SnowGamePlayManager.h"
#include "screens/menu/MainMenu.h"
#include "screens/menu/SongInfoUIElement.h"
#include "screens/menu/UISelectBG.h"
#include "screens/scene/GlobalLoader.h"
#include "screens/shared/ScreenPage.h"
#include "songs/BackgroundData.h"

namespace
{
using GameState = SnowGamePlayManager::GameState;

/// A run that has not ended yet is not left for an advertisement.
bool RunUnderWay()
{
    const SnowGamePlayManager* run = SnowGamePlayManager::Instance();
    return run && (run->m_gameState == GameState::PLAYING || run->m_gameState == GameState::PAUSE ||
                   run->m_gameState == GameState::GAMEEND);
}
} // namespace

void HouseAdLanding::OpenSong(int songId)
{
    Open(Target::Song, songId);
}

void HouseAdLanding::OpenBackground(int backgroundIndex)
{
    Open(Target::Background, backgroundIndex);
}

void HouseAdLanding::Open(Target target, int which)
{
    HouseAdLanding* landing = engine::FindObjectOfType<HouseAdLanding>();
    if (!landing || RunUnderWay()) return;
    // Stored before Land is tried: Land reads these fields, and leaves them set for Update when it
    // returns false.
    landing->m_target = target;
    landing->m_which = which;
    if (landing->Land()) return;
    // A menu page that exists but is not shown yet needs no load; Update lands once it is up.
    if (!ScreenPage::GetMenu<MainMenu>())
        if (GlobalLoader* loader = GlobalLoader::Instance()) loader->StartLoadMenuScene();
}

void HouseAdLanding::Update()
{
    if (m_target != Target::None) Land();
}

bool HouseAdLanding::Land()
{
    MainMenu* menu = ScreenPage::GetMenu<MainMenu>();
    if (!menu || !menu->IsShown()) return false;
    const Target target = m_target;
    // Cleared before the search, so an id that matches no row ends the request instead of
    // repeating it every frame.
    m_target = Target::None;
    if (target == Target::Song)
    {
        const auto& rows = menu->m_listSongInfoUI;
        for (std::size_t i = 0; i < rows.size(); ++i)
        {
            // Of 5 rows, the one at i = 1 gives 1 - 1/4 = 0.75, and the last gives 0. A single row
            // is not scrolled, which also keeps the divisor above zero.
            if (rows[i]->m_id != m_which) continue;
            // Rows are of one height: the list's position is the row's share of it, top first.
            if (menu->m_scrollRect && rows.size() > 1)
                menu->m_scrollRect->SetVerticalNormalizedPosition(1.0f - static_cast<float>(i) /
                                                                             static_cast<float>(rows.size() - 1));
            if (!rows[i]->IsPlaying()) rows[i]->PlayPreview();
        }
        return true;
    }
    UISelectBG* backgrounds = ScreenPage::GetMenu<UISelectBG>();
    const BackgroundData* data = BackgroundData::Instance();
    if (!backgrounds) return true;
    backgrounds->Enable(true);
    // An index out of range still opens the page, only without changing its preview.
    if (data && m_which >= 0 && static_cast<std::size_t>(m_which) < data->m_listBG.size())
        backgrounds->ChangePreviewBG(data->m_listBG[static_cast<std::size_t>(m_which)].m_bgData.m_bgInGame);
    return true;
}
