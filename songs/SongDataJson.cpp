/*
 * Turns the text of a song catalogue into SongData records. LoadListFile reads a whole file and
 * hands its text to ParseList, which builds one record per array element through ReadSong and, for
 * the nested progress, ReadSave. The Read helpers leave a field untouched when its key is absent
 * or null, so the defaults of the structs show through. Wrong types travel as exceptions as far as
 * ParseList, which turns them into an error result, so one bad field rejects the whole list.
 */
#include "songs/SongDataJson.h"

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace
{
using nlohmann::json;

/// A field the library's own conversion would accept but not keep intact.
struct FieldError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Serves the text and bool fields; for int32_t and int64_t the overloads below win. A value of
// another type makes get throw a json exception, which ParseList catches.
template <class T> void Read(const json& record, const char* key, T& field)
{
    const auto it = record.find(key);
    if (it != record.end() && !it->is_null()) field = it->get<T>();
}

// The unsigned case comes first because is_number_integer is true for unsigned values too.
// 2147483647 fits, 2147483648 does not, and 3.0 is refused because the parser stores it as a
// float.
bool FitsInt32(const json& value)
{
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::numeric_limits<int32_t>::max();
    if (!value.is_number_integer()) return false;
    const auto number = value.get<std::int64_t>();
    return number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max();
}

// The library would convert any number, and a float beyond the range of int is undefined behaviour
// there; only whole numbers that fit are taken.
void Read(const json& record, const char* key, int32_t& field)
{
    const auto it = record.find(key);
    if (it == record.end() || it->is_null()) return;
    if (!FitsInt32(*it)) throw FieldError(std::string(key) + " is not a 32-bit integer");
    field = static_cast<int32_t>(it->get<std::int64_t>());
}

// A size in bytes: a whole number, not negative.
void Read(const json& record, const char* key, int64_t& field)
{
    const auto it = record.find(key);
    if (it == record.end() || it->is_null()) return;
    // The parser stores a number without a minus sign as unsigned, so only the signed kind needs
    // the sign test: 0 passes, -1 and 1.5 throw.
    if (!it->is_number_integer() || (!it->is_number_unsigned() && it->get<std::int64_t>() < 0))
        throw FieldError(std::string(key) + " is not a size in bytes");
    field = it->get<std::int64_t>();
}

SongDataSave ReadSave(const json& record)
{
    SongDataSave save;
    Read(record, "m_name", save.m_name);
    Read(record, "m_songName", save.m_songName);
    Read(record, "m_artistName", save.m_artistName);
    Read(record, "m_id", save.m_id);
    Read(record, "m_score", save.m_score);
    Read(record, "m_bestScore", save.m_bestScore);
    Read(record, "m_isFavorite", save.m_isFavorite);
    Read(record, "m_isUnlock", save.m_isUnlock);
    Read(record, "m_isCompleted", save.m_isCompleted);
    Read(record, "m_starRate", save.m_starRate);
    return save;
}

SongData ReadSong(const json& record)
{
    SongData song;
    Read(record, "m_name", song.m_name);
    Read(record, "m_id", song.m_id);
    Read(record, "m_songName", song.m_songName);
    Read(record, "m_artistName", song.m_artistName);
    Read(record, "m_urlDownload", song.m_urlDownload);
    Read(record, "m_nameBinFile", song.m_nameBinFile);
    // Read as an int32_t first so that the whole-number check applies to it; a missing key leaves
    // 0, which is UnlockType::None.
    int32_t unlock = 0;
    Read(record, "m_unlockType", unlock);
    song.m_unlockType = static_cast<UnlockType>(unlock);
    Read(record, "m_gemUnlock", song.m_gemUnlock);
    Read(record, "m_audioSize", song.m_audioSize);
    Read(record, "m_audioSha256", song.m_audioSha256);
    Read(record, "m_chartSize", song.m_chartSize);
    Read(record, "m_chartSha256", song.m_chartSha256);
    // The nested record is optional: when it is absent or not an object, the song keeps its
    // initial one and no error is raised.
    if (const auto it = record.find("m_SongDataConfig"); it != record.end() && it->is_object())
        song.m_SongDataConfig = ReadSave(*it);
    return song;
}
} // namespace

engine::Result<std::vector<SongData>> SongDataJson::ParseList(std::string_view jsonText)
{
    try
    {
        const json root = json::parse(jsonText);
        if (!root.is_array()) return engine::Fail("the catalogue is not a JSON array");
        std::vector<SongData> songs;
        for (const json& record : root)
        {
            // Returning here drops the records gathered so far: the caller gets the whole list or
            // an error.
            if (!record.is_object()) return engine::Fail("a catalogue entry is not a JSON object");
            songs.push_back(ReadSong(record));
        }
        return songs;
    }
    catch (const json::exception& e)
    {
        // The base class of the library's exceptions, so it covers both broken text and a get on a
        // value of the wrong type.
        return engine::Fail(std::string("the catalogue is not valid: ") + e.what());
    }
    catch (const FieldError& e)
    {
        return engine::Fail(std::string("the catalogue is not valid: ") + e.what());
    }
}

engine::Result<std::vector<SongData>> SongDataJson::LoadListFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return engine::Fail("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    auto songs = ParseList(text.str());
    if (!songs) return engine::Fail(path + ": ", songs);
    return songs;
}
