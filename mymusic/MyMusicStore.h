#pragma once

#include "engine/core/Result.h"

#include <optional>
#include <string>
#include <vector>

namespace mymusic
{

/// One imported song: its id on the song list, the key of its audio's content and the names shown.
struct ImportedSong
{
    int id = 0;
    std::string key;
    std::string title;
    std::string artist;

    /// The base name of its files in the data folder (".mp3" and ".bin"), as a shipped song's.
    std::string FileName() const { return "MyMusic_" + key; }
    /// Its key among the songs whose difficulties other than Easy keep their results apart.
    std::string DifficultyKey() const { return "my:" + key; }
};

/// Best score and stars of an imported song, kept by its audio's content, so a song removed and added
/// again finds them.
struct ImportedProgress
{
    int score = 0;
    int bestScore = 0;
    int starRate = 0;
};

/// The imported songs and their progress: one JSON text under the store key "SpindleRushMyMusic", apart
/// from the progress document of the catalogue's songs, whose layout stays as it is.
class MyMusicStore
{
public:
    static constexpr const char* KEY_SAVE = "SpindleRushMyMusic";
    /// Imported songs' ids start here, after every catalogue id.
    static constexpr int FIRST_ID = 1001;

    /// Reads the store (an unreadable text starts empty and is kept aside in the log's words).
    static MyMusicStore Load();

    const std::vector<ImportedSong>& Songs() const { return m_songs; }
    const ImportedSong* FindById(int id) const;
    const ImportedSong* FindByKey(const std::string& key) const;
    ImportedProgress ProgressOf(const std::string& key) const;

    /// Adds a song with the next id and saves.
    engine::Result<ImportedSong> Add(std::string key, std::string title, std::string artist);
    /// Takes the song off the list (its progress stays) and saves.
    engine::Result<void> Remove(int id);
    /// A finished run: last score, best score and stars never lowered; saves.
    engine::Result<void> RecordRun(const std::string& key, int score, int stars);

private:
    struct KeyedProgress
    {
        std::string key;
        ImportedProgress progress;
    };
    engine::Result<void> Save() const;

    std::vector<ImportedSong> m_songs;
    std::vector<KeyedProgress> m_progress;
    int m_nextId = FIRST_ID;
};

} // namespace mymusic
