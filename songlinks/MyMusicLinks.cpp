#include "songlinks/MyMusicLinks.h"

#include "engine/log/EngineLog.h"
#include "engine/storage/DataFolder.h"
#include "mymusic/ChosenSong.h"

std::optional<CatalogueSong> MyMusicCatalogueLink::GetSongDataByID(int id)
{
    const auto& chosen = mymusic::ChosenSong();
    if (!chosen || chosen->id != id) return CatalogueLink::GetSongDataByID(id);
    const std::string name = chosen->FileName();
    if (m_clipName != name)
    {
        // Loaded once per run: the loading loop asks every frame until the run is ready.
        std::string reason;
        m_clip = engine::AudioClip::FromFile(engine::DataFolder::Get() + "/" + name + ".mp3", true, &reason);
        m_clipName = name;
        if (!m_clip) engine::EngineLog::Warning("The audio of " + chosen->title + " does not load: " + reason);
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
    if (!mymusic::ChosenSong()) ProgressLink::UpdateCompleteSong(id);
}

void MyMusicProgressLink::UpdateScore(int score)
{
    if (!mymusic::ChosenSong()) return ProgressLink::UpdateScore(score);
    m_score = score;
}

void MyMusicProgressLink::UpdateStarRate(int starRate)
{
    const auto& chosen = mymusic::ChosenSong();
    if (!chosen) return ProgressLink::UpdateStarRate(starRate);
    // The run's score came just before; both go to the imported songs' store in one write.
    mymusic::MyMusicStore store = mymusic::MyMusicStore::Load();
    if (auto saved = store.RecordRun(chosen->key, m_score, starRate); !saved)
        engine::EngineLog::Error("The result of " + chosen->title + " was not saved: " + saved.ErrorText());
}

int MyMusicProgressLink::BestScore() const
{
    const auto& chosen = mymusic::ChosenSong();
    return chosen ? mymusic::MyMusicStore::Load().ProgressOf(chosen->key).bestScore : ProgressLink::BestScore();
}
