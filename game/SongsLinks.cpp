/*
 * Connects the play scene to the song catalogue and the saved progress, looking up the singleton
 * behind them afresh on each call. Without loaded data, reads return a default and updates are
 * silently dropped, so a run can still finish.
 */
#include "game/SongsLinks.h"

#include "songs/SongDataFactory.h"
#include "songs/UserDataManager.h"

namespace
{
// Null also while the store exists without its user data, so callers need only one check before
// dereferencing m_userData.
UserDataManager* LoadedStore()
{
    UserDataManager* store = UserDataManager::Instance();
    return store && store->m_userData ? store : nullptr;
}
} // namespace

SongData* CatalogueLink::GetSongDataByID(int id)
{
    SongDataFactory* catalogue = SongDataFactory::Instance();
    return catalogue ? catalogue->GetSongDataByID(id) : nullptr;
}

int ProgressLink::SongIndex() const
{
    const UserDataManager* store = LoadedStore();
    return store ? store->m_userData->m_songIndex : 0;
}

bool ProgressLink::Vibration() const
{
    const UserDataManager* store = LoadedStore();
    // Without a loaded store vibration counts as on.
    return !store || store->m_userData->m_vibration;
}

void ProgressLink::UpdateCompleteSong(int id)
{
    if (UserDataManager* store = LoadedStore()) store->UpdateCompleteSong(id);
}

void ProgressLink::UpdateScore(int score)
{
    if (UserDataManager* store = LoadedStore()) store->UpdateScore(score);
}

void ProgressLink::UpdateStarRate(int starRate)
{
    if (UserDataManager* store = LoadedStore()) store->UpdateStarRate(starRate);
}

void ProgressLink::BeginChanges()
{
    if (UserDataManager* store = LoadedStore()) store->BeginChanges();
}

void ProgressLink::CommitChanges()
{
    if (UserDataManager* store = LoadedStore()) store->CommitChanges();
}

int ProgressLink::BestScore() const
{
    UserDataManager* store = LoadedStore();
    // Looks up the record of the currently selected song; a song without one gives 0.
    const SongDataSave* record = store ? store->GetSongDataSaveByID(store->m_userData->m_songIndex) : nullptr;
    return record ? record->m_bestScore : 0;
}
