/*
 * Prepares a song for a headless run in two steps. First a record is taken from the catalogue or
 * made up from two given files, and its chart and audio are copied into the data folder under the
 * record's m_name. Then LoadAudio finds the audio again by that same name, so it has to run after
 * the copy. Failures come back as an empty optional or false, with the cause in error.
 */
#include "game/run/RunSong.h"

#include "songs/FileUtilities.h"
#include "songs/SongDataJson.h"

#include <cctype>
#include <filesystem>

using Nuvari::Utils::FileUtilities;
namespace fs = std::filesystem;

namespace
{
constexpr const char* AUDIO_EXTENSION = ".mp3";
constexpr const char* CHART_EXTENSION = ".bin";

/// Copies the file at `from` into the data folder as `name`, through the same atomic save a download uses.
bool Store(const std::string& from, const std::string& name, std::string& error)
{
    // The whole file is read before the target is touched, so an unreadable source leaves an
    // earlier copy as it was.
    const std::optional<FileUtilities::Bytes> bytes = FileUtilities::LoadFile(from, true);
    if (!bytes)
    {
        error = "cannot read " + from;
        return false;
    }
    const std::string target = FileUtilities::GetWritablePath(name);
    if (target.empty() || !FileUtilities::SaveFile(*bytes, target, true))
    {
        error = "cannot store " + name + " in the data folder " + FileUtilities::GetWritableFolder();
        return false;
    }
    return true;
}

// Copies both files of a song. The name is checked first because it becomes part of both target
// paths, and the chart goes before the audio, so a failed chart stops the copy and error tells of
// that one.
bool StoreSongFiles(const SongData& song, const std::string& chartPath, const std::string& audioPath,
                    std::string& error)
{
    std::string reason;
    if (!FileUtilities::IsSafeFileName(song.m_name, &reason))
    {
        error = "song file name \"" + song.m_name + "\" refused: " + reason;
        return false;
    }
    return Store(chartPath, song.m_name + CHART_EXTENSION, error) &&
           Store(audioPath, song.m_name + AUDIO_EXTENSION, error);
}
} // namespace

std::optional<SongData> RunSong::FromCatalogue(const std::string& assetsDir, int id, std::string& error)
{
    const std::string songsDir = assetsDir + "/songs";
    auto songs = SongDataJson::LoadListFile(songsDir + "/catalogue.json", error);
    if (!songs) return std::nullopt;
    for (SongData& song : *songs)
    {
        if (song.m_id != id) continue;
        // The shipped files stand where the song server would serve them: under the record's address.
        std::string audio = song.m_urlDownload;
        std::string chart = audio;
        // The chart's address is the audio's with each ".mp3" turned into ".bin": "a/b.mp3" gives
        // "a/b.bin". Both extensions are four characters long, so the replacement never shifts the
        // rest of the string.
        for (std::size_t at = chart.find(AUDIO_EXTENSION); at != std::string::npos;
             at = chart.find(AUDIO_EXTENSION, at + 1))
            chart.replace(at, 4, CHART_EXTENSION);
        std::string reason;
        // Both addresses come from the catalogue and are joined to songsDir below, so they are
        // checked before any file is opened.
        if (!FileUtilities::IsSafeRelativePath(audio, &reason) || !FileUtilities::IsSafeRelativePath(chart, &reason))
        {
            error = "song " + std::to_string(id) + " has an address outside the song folder: " + reason;
            return std::nullopt;
        }
        if (!StoreSongFiles(song, songsDir + "/" + chart, songsDir + "/" + audio, error)) return std::nullopt;
        // The list is dropped on return, so the record can be moved out of it.
        return std::move(song);
    }
    error = "no song with id " + std::to_string(id) + " in " + songsDir + "/catalogue.json";
    return std::nullopt;
}

std::optional<SongData> RunSong::FromFiles(const std::string& chartPath, const std::string& audioPath,
                                           std::string& error)
{
    SongData song;
    song.m_name = "Custom_";
    // Other characters are dropped from the file name but kept in the title: "My Song!.bin" gives
    // m_name "Custom_MySong" and m_songName "My Song!". The cast is needed because isalnum is
    // undefined for negative char values.
    for (const char c : fs::path(chartPath).stem().string())
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') song.m_name += c;
    song.m_songName = fs::path(chartPath).stem().string();
    song.m_SongDataConfig.m_name = song.m_name;
    song.m_SongDataConfig.m_songName = song.m_songName;
    song.m_SongDataConfig.m_isUnlock = true;
    if (!StoreSongFiles(song, chartPath, audioPath, error)) return std::nullopt;
    return song;
}

bool RunSong::LoadAudio(SongData& song, std::string& error)
{
    const std::string path = FileUtilities::GetWritablePath(song.m_name + AUDIO_EXTENSION);
    std::string reason;
    song.m_audioClip = engine::AudioClip::FromFile(path, true, &reason);
    if (!song.m_audioClip) error = "the audio of " + song.m_name + " does not load: " + reason;
    return static_cast<bool>(song.m_audioClip);
}

std::optional<std::string> RunSong::FindAssets(const std::string& configured, std::string& error)
{
    std::error_code ec;
    if (!configured.empty())
    {
        // A configured folder is the only one tried; a wrong one is an error and does not fall
        // back to the search below.
        if (fs::is_regular_file(fs::path(configured) / "songs/catalogue.json", ec)) return configured;
        error = "no songs/catalogue.json in the assets folder " + configured;
        return std::nullopt;
    }
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec)
    {
        fs::path dir = exe.parent_path();
        // For /a/build/bin/game this looks in /a/build/bin, then /a/build, then /a, and the
        // nearest match wins.
        for (int up = 0; up < 3 && !dir.empty(); ++up, dir = dir.parent_path())
            if (fs::is_regular_file(dir / "assets/songs/catalogue.json", ec)) return (dir / "assets").string();
    }
    error = "cannot find the game's assets beside the executable; give --assets DIR";
    return std::nullopt;
}
