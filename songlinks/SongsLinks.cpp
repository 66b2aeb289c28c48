/*
 * Connects the game controller to the song catalogue and the progress store. The progress store is
 * reached through LoadedStore, so before it has loaded, reads get a default and writes meant for
 * it are skipped. Score, stars and best score first ask RunDifficulty where they belong: Easy goes
 * to UserDataManager, any other difficulty to DifficultyProgress under DifficultyKey(), which a
 * derived link can replace.
 */
#include "songlinks/SongsLinks.h"

#include "songs/DifficultyProgress.h"
#include "songs/SongDataFactory.h"
#include "songs/UserDataManager.h"

namespace
{
// The manager can exist before its data does. Both are checked here, so callers may use m_userData
// once they have a non-null store.
UserDataManager* LoadedStore()
{
    UserDataManager* store = UserDataManager::Instance();
    return store && store->m_userData ? store : nullptr;
}

// The key of the current song in the difficulty progress: its file base name.
std::string CurrentSongKey()
{
    const UserDataManager* store = LoadedStore();
    SongDataFactory* catalogue = SongDataFactory::Instance();
    const SongData* song = store && catalogue ? catalogue->GetSongDataByID(store->m_userData->m_songIndex) : nullptr;
    // Empty when a singleton is missing or the catalogue has no such id; RunDifficulty reads that
    // as Easy.
    return song ? song->m_name : std::string();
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
    // With no settings loaded the answer is true, so vibration is off only when the player's data
    // says so.
    return !store || store->m_userData->m_vibration;
}

bool ProgressLink::Sound() const
{
    const UserDataManager* store = LoadedStore();
    return !store || store->m_userData->m_sound;
}

void ProgressLink::UpdateCompleteSong(int id)
{
    // Completion is recorded the same way at every difficulty; only score and stars are split.
    if (UserDataManager* store = LoadedStore()) store->UpdateCompleteSong(id);
}

void ProgressLink::UpdateScore(int score)
{
    if (const Nuvari::Data::Difficulty difficulty = RunDifficulty(); difficulty != Nuvari::Data::Difficulty::Easy)
    {
        // A result that did not reach the disk is logged by the store; the run's end goes on as for Easy.
        if (!DifficultyProgress::RecordScore(DifficultyKey(), difficulty, score)) return;
    }
    else if (UserDataManager* store = LoadedStore())
        store->UpdateScore(score);
}

void ProgressLink::UpdateStarRate(int starRate)
{
    if (const Nuvari::Data::Difficulty difficulty = RunDifficulty(); difficulty != Nuvari::Data::Difficulty::Easy)
    {
        if (!DifficultyProgress::RecordStarRate(DifficultyKey(), difficulty, starRate)) return;
    }
    else if (UserDataManager* store = LoadedStore())
        store->UpdateStarRate(starRate);
}

void ProgressLink::BeginChanges()
{
    // The bracket covers UserDataManager alone: results sent to DifficultyProgress are stored by
    // their own calls, whether or not a change is open.
    if (UserDataManager* store = LoadedStore()) store->BeginChanges();
}

void ProgressLink::CommitChanges()
{
    if (UserDataManager* store = LoadedStore()) store->CommitChanges();
}

int ProgressLink::BestScore() const
{
    if (const Nuvari::Data::Difficulty difficulty = RunDifficulty(); difficulty != Nuvari::Data::Difficulty::Easy)
        return DifficultyProgress::ResultOf(DifficultyKey(), difficulty).m_bestScore;
    UserDataManager* store = LoadedStore();
    // A song without a saved record has a best score of 0.
    const SongDataSave* record = store ? store->GetSongDataSaveByID(store->m_userData->m_songIndex) : nullptr;
    return record ? record->m_bestScore : 0;
}

Nuvari::Data::Difficulty ProgressLink::RunDifficulty() const
{
    // The override is tested before the key, so it holds even when no current song is known.
    if (m_override) return *m_override;
    const std::string song = DifficultyKey();
    return song.empty() ? Nuvari::Data::Difficulty::Easy : DifficultyProgress::Chosen(song);
}

std::string ProgressLink::DifficultyKey() const
{
    return CurrentSongKey();
}
