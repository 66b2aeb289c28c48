/*
 * Keeps each song's chosen difficulty and its results in one JSON text in PlayerPrefs. Nothing is
 * held in memory between calls: a read parses the whole text, and a change loads it, edits one
 * song's entry and stores it all again. Reads treat a missing or wrongly shaped part as absent,
 * while writes replace such a part with a fresh object. The functions at the end stand apart and
 * translate between difficulties and a fixed numbering that starts at Easy.
 */
#include "songs/DifficultyProgress.h"

#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/UnreadableValue.h"
#include "foundation/PlatformLog.h"

#include <nlohmann/json.hpp>

namespace
{
using nlohmann::json;
using Nuvari::Data::Difficulty;

// {"songs": {"<song>": {"chosen": "Normal", "results": {"Normal": {"m_score": 0, ...}}}}}
json Load()
{
    if (!engine::PlayerPrefs::HasKey(DifficultyProgress::KEY)) return json::object();
    // The last argument turns exceptions off, so malformed text comes back as a discarded value.
    // Valid JSON that is no object, such as an array, is treated as unreadable too.
    json document = json::parse(engine::PlayerPrefs::GetString(DifficultyProgress::KEY), nullptr, false);
    if (!document.is_discarded() && document.is_object()) return document;
    // A value that cannot be read is kept aside, not overwritten by the next save.
    const engine::Result<std::string> kept = engine::KeepUnreadableValue(DifficultyProgress::KEY);
    PlatformLog::Error(std::string("The difficulty progress could not be read") +
                       (kept ? "; it was kept under " + *kept : ""));
    // Gone from its key, it is not kept aside again at every read.
    if (const auto deleted = engine::PlayerPrefs::DeleteKey(DifficultyProgress::KEY); !deleted)
        PlatformLog::Error("The difficulty progress that could not be read is still on the disk (" +
                           deleted.ErrorText() + ")");
    // The caller carries on as if nothing had been saved, and its next write starts a new
    // document.
    return json::object();
}

engine::Result<void> Store(const json& document)
{
    // The result handed back is that of SetString; the outcome of Save does not change it.
    engine::Result<void> stored = engine::PlayerPrefs::SetString(DifficultyProgress::KEY, document.dump());
    // As the progress's save: a fold of the store's log that fails (logged by the store) loses nothing.
    (void)engine::PlayerPrefs::Save();
    if (!stored) PlatformLog::Error("The difficulty progress did not reach the disk (" + stored.ErrorText() + ")");
    return stored;
}

// The pointer leads into document, so the caller must keep that document alive while using it.
const json* SongOf(const json& document, const std::string& song)
{
    const auto songs = document.find("songs");
    if (songs == document.end() || !songs->is_object()) return nullptr;
    const auto found = songs->find(song);
    return found != songs->end() && found->is_object() ? &*found : nullptr;
}

json& SongIn(json& document, const std::string& song)
{
    // Indexing a missing key inserts null, not an object, so the is_object test handles both a new
    // entry and a damaged one.
    json& songs = document["songs"];
    if (!songs.is_object()) songs = json::object();
    json& entry = songs[song];
    if (!entry.is_object()) entry = json::object();
    return entry;
}

int IntOf(const json& record, const char* key)
{
    const auto found = record.find(key);
    // Text or a fraction gives 0: "12" and 3.5 are both not integers here, and get is not called
    // on them.
    return found != record.end() && found->is_number_integer() ? found->get<int>() : 0;
}
} // namespace

Difficulty DifficultyProgress::Chosen(const std::string& song)
{
    const json document = Load();
    const json* entry = SongOf(document, song);
    // The contains test has to come first, because indexing a const json with a missing key is
    // undefined behaviour.
    if (!entry || !entry->contains("chosen") || !(*entry)["chosen"].is_string()) return Difficulty::Easy;
    // A name that matches no difficulty falls back to Easy as well.
    return Nuvari::Data::DifficultyFromName((*entry)["chosen"].get<std::string>()).value_or(Difficulty::Easy);
}

engine::Result<void> DifficultyProgress::Choose(const std::string& song, Difficulty difficulty)
{
    json document = Load();
    // Only "chosen" is replaced; the song's stored results stay in the entry.
    SongIn(document, song)["chosen"] = std::string(Nuvari::Data::ToString(difficulty));
    return Store(document);
}

DifficultyResult DifficultyProgress::ResultOf(const std::string& song, Difficulty difficulty)
{
    const json document = Load();
    const json* entry = SongOf(document, song);
    if (!entry || !entry->contains("results")) return {};
    const json& results = (*entry)["results"];
    const std::string name(Nuvari::Data::ToString(difficulty));
    if (!results.is_object() || !results.contains(name) || !results[name].is_object()) return {};
    const json& record = results[name];
    const auto completed = record.find("m_isCompleted");
    // Each field falls back on its own, so a record lacking one number still gives the others. The
    // type is tested before get<bool>, which throws on anything but a boolean.
    return {IntOf(record, "m_score"), IntOf(record, "m_bestScore"), IntOf(record, "m_starRate"),
            completed != record.end() && completed->is_boolean() && completed->get<bool>()};
}

engine::Result<void> DifficultyProgress::RecordScore(const std::string& song, Difficulty difficulty, int score)
{
    // Write replaces the whole record, so the old one is read first to carry the star rate over.
    DifficultyResult result = ResultOf(song, difficulty);
    result.m_score = score;
    // With a stored best of 900, a score of 700 leaves m_score 700 and m_bestScore 900; a score of
    // 950 sets both to 950.
    if (result.m_bestScore < score) result.m_bestScore = score;
    result.m_isCompleted = true;
    return Write(song, difficulty, result);
}

engine::Result<void> DifficultyProgress::RecordStarRate(const std::string& song, Difficulty difficulty, int starRate)
{
    DifficultyResult result = ResultOf(song, difficulty);
    // Equal or fewer stars count as success without a write: 2 against a stored 3 changes nothing,
    // and neither does 0 on a song never played.
    if (result.m_starRate >= starRate) return {};
    result.m_starRate = starRate;
    return Write(song, difficulty, result);
}

engine::Result<void> DifficultyProgress::Write(const std::string& song, Difficulty difficulty,
                                               const DifficultyResult& result)
{
    json document = Load();
    json& results = SongIn(document, song)["results"];
    if (!results.is_object()) results = json::object();
    // The record is stored under the difficulty's name, not its number, so Chosen and ResultOf
    // depend on ToString keeping its names.
    results[std::string(Nuvari::Data::ToString(difficulty))] = {{"m_score", result.m_score},
                                                                {"m_bestScore", result.m_bestScore},
                                                                {"m_starRate", result.m_starRate},
                                                                {"m_isCompleted", result.m_isCompleted}};
    return Store(document);
}

Difficulty DifficultyProgress::Next(Difficulty difficulty)
{
    // The remainder brings the last difficulty back to value 0. This relies on the enumerators
    // running from 0 without gaps, with NUM_TYPE as their count.
    const int next = (static_cast<int>(difficulty) + 1) % static_cast<int>(Difficulty::NUM_TYPE);
    return static_cast<Difficulty>(next);
}

namespace
{
// Easy first, then harder and harder; the easiest, which came last, after them.
constexpr DifficultyProgress::Difficulty FROM_EASY[] = {
    DifficultyProgress::Difficulty::Easy, DifficultyProgress::Difficulty::Normal,
    DifficultyProgress::Difficulty::Advanced, DifficultyProgress::Difficulty::SuperHard,
    DifficultyProgress::Difficulty::SuperEasy};
} // namespace

std::uint8_t DifficultyProgress::CountedFromEasy(Difficulty difficulty)
{
    // The number is the position in FROM_EASY, not the enum's own value. Replays keep it, so
    // reordering the table would change the difficulty that kept replays show.
    for (std::size_t i = 0; i < std::size(FROM_EASY); ++i)
        if (FROM_EASY[i] == difficulty) return static_cast<std::uint8_t>(i);
    // A value not in the table, such as NUM_TYPE, counts as Easy.
    return 0;
}

std::optional<DifficultyProgress::Difficulty> DifficultyProgress::FromCountedFromEasy(std::uint8_t number)
{
    // The table has five entries, so 0 to 4 are accepted and 5 already gives nothing.
    if (number >= std::size(FROM_EASY)) return std::nullopt;
    return FROM_EASY[number];
}

std::string DifficultyProgress::NameCountedFromEasy(std::uint8_t number)
{
    const std::optional<Difficulty> difficulty = FromCountedFromEasy(number);
    // 1 gives the name of Normal, while 7 gives "difficulty 7", so an unknown number can still be
    // shown.
    return difficulty ? std::string(Nuvari::Data::ToString(*difficulty)) : "difficulty " + std::to_string(number);
}
