/*
 * Writes the player's progress as compact JSON and reads it back, keeping whatever is still good
 * in a damaged document. Read starts from a default UserData and lets an ObjectReader for each
 * JSON object overwrite the fields that pass their checks; a field that fails keeps its default
 * and adds a line to one shared problem list. ReadList does this for the two arrays, element by
 * element. Writing and reading must use the same keys, or a fresh save would be reported as
 * damaged.
 */
#include "songs/UserDataJson.h"

#include "songs/SongsProcessState.h"

#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

namespace
{
using nlohmann::json;
using nlohmann::ordered_json;

// The run-time number written for an asset reference: the same asset gets the same number within a run,
// starting at 1; 0 stands for no asset. Main thread, like every save.
int RuntimeInstanceID(const std::string& asset)
{
    static std::map<std::string, int>& numbers = songs::ModuleState().Hold<std::map<std::string, int>>();
    if (asset.empty()) return 0;
    // An asset already in the map keeps its number. The size is taken before the insertion, so the
    // first asset gets 0 + 1 = 1 and the third gets 3.
    auto [it, added] = numbers.try_emplace(asset, static_cast<int>(numbers.size()) + 1);
    return it->second;
}

ordered_json AssetReference(int instanceID)
{
    // The doubled braces make the library build an object with one key, not an array.
    return ordered_json{{"instanceID", instanceID}};
}

// The keys come out in the order of these assignments. Each needs its read in ReadSong: a key
// written here but not read there would be noted as unknown at the next load.
ordered_json WriteSong(const SongDataSave& song)
{
    ordered_json out;
    out["m_name"] = song.m_name;
    out["m_songName"] = song.m_songName;
    out["m_artistName"] = song.m_artistName;
    out["m_id"] = song.m_id;
    out["m_score"] = song.m_score;
    out["m_bestScore"] = song.m_bestScore;
    out["m_isFavorite"] = song.m_isFavorite;
    out["m_isUnlock"] = song.m_isUnlock;
    out["m_isCompleted"] = song.m_isCompleted;
    out["m_starRate"] = song.m_starRate;
    return out;
}

ordered_json WriteBackground(const BackgroundDataSave& bg)
{
    ordered_json bgData;
    bgData["m_id"] = bg.m_bgData.m_id;
    const std::string& picture = bg.m_bgData.m_spriteButton;
    // The prefixes keep the two kinds apart in the shared number map: a picture and an object both
    // named "sky" get different numbers. The prefix is left off when there is no asset, because
    // only an empty text gives 0.
    bgData["m_spriteButton"] = AssetReference(RuntimeInstanceID(picture.empty() ? "" : "picture:" + picture));
    const std::string prefab = bg.m_bgData.m_bgInGame.IsValid() ? "object:" + bg.m_bgData.m_bgInGame.name() : "";
    bgData["m_bgInGame"] = AssetReference(RuntimeInstanceID(prefab));

    ordered_json out;
    out["m_id"] = bg.m_id;
    out["m_unlocked"] = bg.m_unlocked;
    out["m_selected"] = bg.m_selected;
    out["m_unlockType"] = static_cast<int32_t>(bg.m_unlockType);
    out["m_gem"] = bg.m_gem;
    out["m_levelUnlock"] = bg.m_levelUnlock;
    out["m_songUnlock"] = bg.m_songUnlock;
    out["m_bgData"] = std::move(bgData);
    return out;
}

// Reads the fields of one JSON object, noting every key that is missing, of the wrong type or unknown.
class ObjectReader
{
public:
    // Keeps references to object and problems, so both must outlive the reader. The where text is
    // put in front of each key in a problem: empty for the root, otherwise a path that ends in a
    // dot.
    ObjectReader(const json& object, std::string where, std::vector<std::string>& problems)
        : m_object(object), m_where(std::move(where)), m_problems(problems)
    {
    }
    /// Notes the keys that no read asked for; call once after the reads.
    void NoteUnknownKeys()
    {
        // A key that was read but had the wrong type is in m_known as well, so it is not noted a
        // second time as unknown.
        for (const auto& [key, value] : m_object.items())
        {
            if (m_known.count(key) == 0) Problem(key, "is not a key of this record");
        }
    }
    // On failure the field keeps the value it came with and a problem is added; Bool, Text and
    // Unlock keep to the same rule. That is how defaults survive a damaged document.
    void Int(const char* key, int32_t& field)
    {
        const json* value = Find(key);
        if (!value) return;
        if (value->is_number_integer())
        {
            // number_unsigned counts as an integer too; either must fit 32 bits.
            const bool fits = value->is_number_unsigned()
                                  ? value->get<std::uint64_t>() <= std::numeric_limits<int32_t>::max()
                                  : value->get<std::int64_t>() >= std::numeric_limits<int32_t>::min() &&
                                        value->get<std::int64_t>() <= std::numeric_limits<int32_t>::max();
            if (fits)
            {
                field = static_cast<int32_t>(value->get<std::int64_t>());
                return;
            }
        }
        // Reached by whole numbers out of range and by other types alike: 2147483648, 1.0 and "1"
        // all end here.
        Problem(key, "is not a 32-bit integer");
    }
    void Bool(const char* key, bool& field)
    {
        const json* value = Find(key);
        if (!value) return;
        if (value->is_boolean())
            field = value->get<bool>();
        else
            Problem(key, "is not true or false");
    }
    void Text(const char* key, std::string& field)
    {
        const json* value = Find(key);
        if (!value) return;
        if (value->is_string())
            field = value->get<std::string>();
        else
            Problem(key, "is not a text");
    }
    void Unlock(const char* key, UnlockType& field)
    {
        // Int works on a copy, so the field changes only once the number has passed the range
        // check too.
        int32_t number = static_cast<int32_t>(field);
        const std::size_t before = m_problems.size();
        Int(key, number);
        // Int returns nothing, so a longer problem list is the sign that the value was missing or
        // mistyped. Leaving here keeps it to one problem per key.
        if (m_problems.size() != before || !Find(key, false)) return;
        // Relies on the enumerators running without a gap from None to Songs: 4 is taken, 5 is
        // noted. An enumerator added after Songs must replace it here and in the message.
        if (number >= static_cast<int32_t>(UnlockType::None) && number <= static_cast<int32_t>(UnlockType::Songs))
            field = static_cast<UnlockType>(number);
        else
            Problem(key, "is not an unlock type (0 to 4)");
    }
    /// The value of a key that must hold an object or an array, or nullptr (noted).
    const json* Nested(const char* key, bool array)
    {
        // The pointer handed back leads into the parsed document and is good only while that
        // document lives.
        const json* value = Find(key);
        if (!value) return nullptr;
        if (array ? value->is_array() : value->is_object()) return value;
        Problem(key, array ? "is not an array" : "is not an object");
        return nullptr;
    }
    std::string Where(const std::string& key) const { return m_where + key; }

private:
    const json* Find(const char* key, bool noteMissing = true)
    {
        // The reads all come through here, so asking for a key is what makes it known, whether or
        // not it is found.
        m_known.insert(key);
        const auto it = m_object.find(key);
        if (it != m_object.end()) return &*it;
        if (noteMissing) Problem(key, "is missing");
        return nullptr;
    }
    void Problem(const std::string& key, const char* what) { m_problems.push_back(m_where + key + " " + what); }

    const json& m_object;
    std::string m_where;
    std::vector<std::string>& m_problems;
    std::set<std::string> m_known;
};

// Gives a record even from a damaged object: without its id, for example, the song keeps m_id 0
// and the list gains a line such as "m_listSongDataSave[2].m_id is missing".
SongDataSave ReadSong(const json& object, const std::string& where, std::vector<std::string>& problems)
{
    SongDataSave song;
    ObjectReader read(object, where, problems);
    read.Text("m_name", song.m_name);
    read.Text("m_songName", song.m_songName);
    read.Text("m_artistName", song.m_artistName);
    read.Int("m_id", song.m_id);
    read.Int("m_score", song.m_score);
    read.Int("m_bestScore", song.m_bestScore);
    read.Bool("m_isFavorite", song.m_isFavorite);
    read.Bool("m_isUnlock", song.m_isUnlock);
    read.Bool("m_isCompleted", song.m_isCompleted);
    read.Int("m_starRate", song.m_starRate);
    read.NoteUnknownKeys();
    return song;
}

BackgroundDataSave ReadBackground(const json& object, const std::string& where, std::vector<std::string>& problems)
{
    BackgroundDataSave bg;
    ObjectReader read(object, where, problems);
    read.Int("m_id", bg.m_id);
    read.Bool("m_unlocked", bg.m_unlocked);
    read.Bool("m_selected", bg.m_selected);
    read.Unlock("m_unlockType", bg.m_unlockType);
    read.Int("m_gem", bg.m_gem);
    read.Int("m_levelUnlock", bg.m_levelUnlock);
    read.Int("m_songUnlock", bg.m_songUnlock);
    // When m_bgData is missing or not an object, Nested has noted it and the rest of the record is
    // still kept.
    if (const json* bgData = read.Nested("m_bgData", false))
    {
        // Where adds the outer path, so a problem inside reads
        // "m_listBackgroundSave[0].m_bgData.m_id is missing".
        ObjectReader assets(*bgData, read.Where("m_bgData."), problems);
        assets.Int("m_id", bg.m_bgData.m_id);
        // The stored asset numbers mean nothing now; the configured background gives the assets.
        assets.Nested("m_spriteButton", false);
        // The result is not needed: the call checks that the key holds an object and marks it as
        // known.
        assets.Nested("m_bgInGame", false);
        assets.NoteUnknownKeys();
    }
    // Must come after the last read, since a key not asked for by then counts as unknown.
    read.NoteUnknownKeys();
    return bg;
}

// Reads every element of an array that is an object; other elements are noted and skipped.
template <class Record, class ReadOne>
void ReadList(const json* array, const std::string& where, std::vector<std::string>& problems,
              std::vector<Record>& into, ReadOne readOne)
{
    // Nested gave null and has already noted why, so the list just stays empty.
    if (!array) return;
    for (std::size_t i = 0; i < array->size(); ++i)
    {
        // The path uses the position in the stored array. If element 1 is skipped, element 2
        // becomes the second record, but its problems still say [2].
        const std::string at = where + "[" + std::to_string(i) + "]";
        if ((*array)[i].is_object())
            into.push_back(readOne((*array)[i], at + ".", problems));
        else
            problems.push_back(at + " is not an object");
    }
}
} // namespace

std::string UserDataJson::Write(const UserData& data)
{
    ordered_json out;
    out["m_playerLevel"] = data.m_playerLevel;
    out["m_staminar"] = data.m_staminar;
    out["m_gem"] = data.m_gem;
    out["m_music"] = data.m_music;
    out["m_sound"] = data.m_sound;
    out["m_tutorial"] = data.m_tutorial;
    out["m_vibration"] = data.m_vibration;
    out["m_songIndex"] = data.m_songIndex;
    // Made an array from the start so that an empty list is written as [] and not as null, which
    // Read would note as not an array.
    ordered_json songs = ordered_json::array();
    for (const SongDataSave& song : data.m_listSongDataSave) songs.push_back(WriteSong(song));
    out["m_listSongDataSave"] = std::move(songs);
    ordered_json backgrounds = ordered_json::array();
    for (const BackgroundDataSave& bg : data.m_listBackgroundSave) backgrounds.push_back(WriteBackground(bg));
    out["m_listBackgroundSave"] = std::move(backgrounds);
    // A title with broken UTF-8 (from a hand-edited catalogue) is written with replacement characters
    // rather than failing the save.
    return out.dump(-1, ' ', false, json::error_handler_t::replace);
}

UserDataJson::ReadResult UserDataJson::Read(std::string_view text)
{
    ReadResult result;
    // The arguments ask for no callback and no exceptions: broken text gives a discarded value,
    // which is tested next.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object())
    {
        result.problems.push_back(root.is_discarded() ? "the text is not JSON" : "the document is not a JSON object");
        return result;
    }
    // From here on damage only adds problems. While this is false, data holds nothing but the
    // defaults.
    result.parsed = true;
    UserData& data = result.data;
    std::vector<std::string>& problems = result.problems;
    ObjectReader read(root, "", problems);
    read.Int("m_playerLevel", data.m_playerLevel);
    read.Int("m_staminar", data.m_staminar);
    read.Int("m_gem", data.m_gem);
    read.Bool("m_music", data.m_music);
    read.Bool("m_sound", data.m_sound);
    read.Bool("m_tutorial", data.m_tutorial);
    read.Bool("m_vibration", data.m_vibration);
    read.Int("m_songIndex", data.m_songIndex);
    ReadList(read.Nested("m_listSongDataSave", true), "m_listSongDataSave", problems, data.m_listSongDataSave,
             ReadSong);
    ReadList(read.Nested("m_listBackgroundSave", true), "m_listBackgroundSave", problems, data.m_listBackgroundSave,
             ReadBackground);
    read.NoteUnknownKeys();
    return result;
}
