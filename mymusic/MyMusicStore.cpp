/*
 * Keeps the imported songs and their results in memory and mirrors them to one JSON text in
 * PlayerPrefs. Load builds a store from that text; Add, Remove and RecordRun change the vectors
 * first and then write the whole document again through Save. Songs and progress are joined only
 * by the content key, so either may exist without the other.
 */
#include "mymusic/MyMusicStore.h"

#include "engine/storage/PlayerPrefs.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace mymusic
{

using nlohmann::json;

MyMusicStore MyMusicStore::Load()
{
    MyMusicStore store;
    // With exceptions turned off, a malformed text parses to a discarded value, which is not an
    // object, so Load returns an empty store.
    const json document = json::parse(engine::PlayerPrefs::GetString(KEY_SAVE, "{}"), nullptr, false);
    if (!document.is_object()) return store;
    // A stored nextId of 5 would become 1001, which keeps new ids out of the catalogue's range.
    store.m_nextId = std::max(FIRST_ID, document.value("nextId", FIRST_ID));
    for (const json& song : document.value("songs", json::array()))
        if (song.is_object())
            store.m_songs.push_back(
                {song.value("id", 0), song.value("key", ""), song.value("title", ""), song.value("artist", "")});
    for (const json& entry : document.value("progress", json::array()))
        if (entry.is_object())
            store.m_progress.push_back(
                {entry.value("key", ""),
                 {entry.value("score", 0), entry.value("bestScore", 0), entry.value("starRate", 0)}});
    return store;
}

// The pointer leads into m_songs, so a later Add or Remove may leave it dangling; copy what is
// needed before changing the store. The same holds for FindByKey.
const ImportedSong* MyMusicStore::FindById(int id) const
{
    auto it = std::find_if(m_songs.begin(), m_songs.end(), [id](const ImportedSong& s) { return s.id == id; });
    return it == m_songs.end() ? nullptr : &*it;
}

const ImportedSong* MyMusicStore::FindByKey(const std::string& key) const
{
    auto it = std::find_if(m_songs.begin(), m_songs.end(), [&key](const ImportedSong& s) { return s.key == key; });
    return it == m_songs.end() ? nullptr : &*it;
}

ImportedProgress MyMusicStore::ProgressOf(const std::string& key) const
{
    for (const KeyedProgress& entry : m_progress)
        if (entry.key == key) return entry.progress;
    return {};
}

engine::Result<ImportedSong> MyMusicStore::Add(std::string key, std::string title, std::string artist)
{
    ImportedSong song{m_nextId, std::move(key), std::move(title), std::move(artist)};
    m_songs.push_back(song);
    // The counter is saved with the list and does not go back on Remove: after 1001 is removed,
    // the next song is 1002.
    ++m_nextId;
    SPINDLE_TRY(Save());
    return song;
}

engine::Result<void> MyMusicStore::Remove(int id)
{
    std::erase_if(m_songs, [id](const ImportedSong& s) { return s.id == id; });
    return Save();
}

engine::Result<void> MyMusicStore::RecordRun(const std::string& key, int score, int stars)
{
    auto it =
        std::find_if(m_progress.begin(), m_progress.end(), [&key](const KeyedProgress& p) { return p.key == key; });
    // A first run gets a zeroed entry, which the lines below fill. Runs of 700 and then 500 leave
    // score 500 and bestScore 700.
    if (it == m_progress.end()) it = m_progress.insert(m_progress.end(), {key, {}});
    it->progress.score = score;
    it->progress.bestScore = std::max(it->progress.bestScore, score);
    it->progress.starRate = std::max(it->progress.starRate, stars);
    return Save();
}

engine::Result<void> MyMusicStore::Save() const
{
    json songs = json::array();
    for (const ImportedSong& s : m_songs)
        songs.push_back({{"id", s.id}, {"key", s.key}, {"title", s.title}, {"artist", s.artist}});
    json progress = json::array();
    for (const KeyedProgress& p : m_progress)
        progress.push_back({{"key", p.key},
                            {"score", p.progress.score},
                            {"bestScore", p.progress.bestScore},
                            {"starRate", p.progress.starRate}});
    const json document = {{"nextId", m_nextId}, {"songs", songs}, {"progress", progress}};
    // Names from tags or files may hold bytes that are not valid UTF-8. By default dump throws on
    // them; this handler writes a replacement character instead.
    return engine::PlayerPrefs::SetString(KEY_SAVE, document.dump(-1, ' ', false, json::error_handler_t::replace));
}

} // namespace mymusic
