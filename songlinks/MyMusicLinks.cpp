/*
 * Answers the play scene from the imported song while one is chosen, and otherwise hands each call
 * to the base link. Nothing about the choice is cached: every method asks mymusic::ChosenSong()
 * again. An imported run at Easy reaches its store in two steps, UpdateScore holding the number
 * and UpdateStarRate writing both, so the score has to come first. At other difficulties the base
 * link does the recording, under the key DifficultyKey() gives it.
 */
#include "songlinks/MyMusicLinks.h"

#include "engine/log/EngineLog.h"
#include "engine/storage/DataFolder.h"
#include "mymusic/ChosenSong.h"
#include "songs/DifficultyProgress.h"

Nuvari::Data::Difficulty ChosenDifficulty(const mymusic::ImportedSong& song)
{
    return DifficultyProgress::Chosen(song.DifficultyKey());
}

engine::Result<void> RecordImportedRun(const mymusic::ImportedSong& song, Nuvari::Data::Difficulty difficulty,
                                       int score, int starRate)
{
    if (difficulty != Nuvari::Data::Difficulty::Easy)
    {
        // The store logs a write that failed.
        SPINDLE_TRY(DifficultyProgress::RecordScore(song.DifficultyKey(), difficulty, score));
        return DifficultyProgress::RecordStarRate(song.DifficultyKey(), difficulty, starRate);
    }
    // Easy has no record in DifficultyProgress, so score and stars go together under song.key, not
    // under DifficultyKey().
    engine::Result<void> saved = mymusic::MyMusicStore::Load().RecordRun(song.key, score, starRate);
    if (!saved) engine::EngineLog::Error("The result of " + song.title + " was not saved: " + saved.ErrorText());
    return saved;
}

std::optional<CatalogueSong> MyMusicCatalogueLink::GetSongDataByID(int id)
{
    const auto& chosen = mymusic::ChosenSong();
    if (!chosen || chosen->id != id) return CatalogueLink::GetSongDataByID(id);
    const std::string name = chosen->FileName();
    if (m_clipName != name)
    {
        // Loaded once per run: the loading loop asks every frame until the run is ready.
        auto clip = engine::AudioClip::FromFile(engine::DataFolder::Get() + "/" + name + ".mp3", true);
        // The name is remembered even when loading failed, so a broken file is tried and warned
        // about once, not every frame; the song is then returned with a null clip.
        m_clipName = name;
        if (!clip) engine::EngineLog::Warning("The audio of " + chosen->title + " does not load: " + clip.ErrorText());
        m_clip = std::move(clip).ValueOr(nullptr);
    }
    return CatalogueSong{name, m_clip};
}

int MyMusicProgressLink::SongIndex() const
{
    const auto& chosen = mymusic::ChosenSong();
    return chosen ? chosen->id : ProgressLink::SongIndex();
}

void MyMusicProgressLink::UpdateCompleteSong(int id)
{
    // An imported song's completion is dropped, which keeps its id out of the catalogue's
    // progress.
    if (!mymusic::ChosenSong()) ProgressLink::UpdateCompleteSong(id);
}

bool MyMusicProgressLink::KeepsImportedEasy() const
{
    return mymusic::ChosenSong() && RunDifficulty() == Nuvari::Data::Difficulty::Easy;
}

std::string MyMusicProgressLink::DifficultyKey() const
{
    const auto& chosen = mymusic::ChosenSong();
    // The base link calls this override from RunDifficulty and its non-Easy branches, so changing
    // the key alone redirects them.
    return chosen ? chosen->DifficultyKey() : ProgressLink::DifficultyKey();
}

void MyMusicProgressLink::UpdateScore(int score)
{
    if (!KeepsImportedEasy()) return ProgressLink::UpdateScore(score);
    // Held in memory only; nothing is stored until UpdateStarRate follows.
    m_score = score;
}

void MyMusicProgressLink::UpdateStarRate(int starRate)
{
    if (!KeepsImportedEasy()) return ProgressLink::UpdateStarRate(starRate);
    // The run's score came just before; both go to the imported songs' store in one write, which logs a failure; the
    // run's end goes on.
    if (!RecordImportedRun(*mymusic::ChosenSong(), Nuvari::Data::Difficulty::Easy, m_score, starRate)) return;
}

int MyMusicProgressLink::BestScore() const
{
    if (!KeepsImportedEasy()) return ProgressLink::BestScore();
    return mymusic::MyMusicStore::Load().ProgressOf(mymusic::ChosenSong()->key).bestScore;
}
