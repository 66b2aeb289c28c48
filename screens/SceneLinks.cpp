/*
 * Connects the play scene's controller to the global progress store, song catalogue and scene
 * loader through small adapter objects. The adapters keep no data: each call looks the singleton
 * up again, so a store or catalogue that is absent gives a default or does nothing.
 */
#include "screens/SceneLinks.h"

#include "screens/GlobalLoader.h"
#include "screens/SceneTransationManager.h"
#include "songs/SongDataFactory.h"
#include "songs/UserDataManager.h"

namespace
{
UserData* Document()
{
    UserDataManager* store = UserDataManager::Instance();
    return store ? store->m_userData.get() : nullptr;
}
} // namespace

// The returned links point at members of this component, so they must not be used after it is
// destroyed.
GamePlayLinks SceneLinks::Links(GamePages* pages)
{
    GamePlayLinks links;
    links.pages = pages;
    links.progress = &m_progress;
    links.catalogue = &m_catalogue;
    links.flow = &m_flow;
    return links;
}

int SceneLinks::StoreProgress::SongIndex() const
{
    const UserData* data = Document();
    return data ? data->m_songIndex : 0;
}

bool SceneLinks::StoreProgress::Vibration() const
{
    const UserData* data = Document();
    return data && data->m_vibration;
}

void SceneLinks::StoreProgress::UpdateCompleteSong(int id)
{
    if (UserDataManager* store = UserDataManager::Instance()) store->UpdateCompleteSong(id);
}

void SceneLinks::StoreProgress::UpdateScore(int score)
{
    if (UserDataManager* store = UserDataManager::Instance()) store->UpdateScore(score);
}

void SceneLinks::StoreProgress::UpdateStarRate(int starRate)
{
    if (UserDataManager* store = UserDataManager::Instance()) store->UpdateStarRate(starRate);
}

// The best score belongs to the song at the current SongIndex; without a store, its data or a
// saved record for that song it is 0.
int SceneLinks::StoreProgress::BestScore() const
{
    UserDataManager* store = UserDataManager::Instance();
    const SongDataSave* saved = store && store->m_userData ? store->GetSongDataSaveByID(SongIndex()) : nullptr;
    return saved ? saved->m_bestScore : 0;
}

SongData* SceneLinks::StoreCatalogue::GetSongDataByID(int id)
{
    SongDataFactory* catalogue = SongDataFactory::Instance();
    return catalogue ? catalogue->GetSongDataByID(id) : nullptr;
}

// The wait comes before the load, so the current scene stays up for LOAD_DELAY seconds;
// LoadSceneGame has no such wait.
engine::Coroutine SceneLinks::LoaderFlow::LoadMenuScene()
{
    co_await engine::WaitForSeconds(GlobalLoader::LOAD_DELAY);
    SceneTransationManager::Load(SceneTransationManager::MENU_SCENE);
}

void SceneLinks::LoaderFlow::LoadSceneGame()
{
    SceneTransationManager::Load(SceneTransationManager::GAME_SCENE);
}
