#include "songlinks/SongsLinks.h"

#include "songs/SongDataFactory.h"
#include "songs/UserDataManager.h"

namespace
{
UserDataManager* LoadedStore()
{
    UserDataManager* store = UserDataManager::Instance();
    return store && store->m_userData ? store : nullptr;
}
} // namespace

std::optional<CatalogueSong> CatalogueLink::GetSongDataByID(int id)
{
    SongDataFactory* catalogue = SongDataFactory::Instance();
    const SongData* song = catalogue ? catalogue->GetSongDataByID(id) : nullptr;
    if (!song) return std::nullopt;
    return CatalogueSong{song->m_name, song->m_audioClip};
}

int ProgressLink::SongIndex() const
{
    const UserDataManager* store = LoadedStore();
    return store ? store->m_userData->m_songIndex : 0;
}

bool ProgressLink::Vibration() const
{
    const UserDataManager* store = LoadedStore();
    return !store || store->m_userData->m_vibration;
}

bool ProgressLink::Sound() const
{
    const UserDataManager* store = LoadedStore();
    return !store || store->m_userData->m_sound;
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
    const SongDataSave* record = store ? store->GetSongDataSaveByID(store->m_userData->m_songIndex) : nullptr;
    return record ? record->m_bestScore : 0;
}
