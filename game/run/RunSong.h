#pragma once

#include "songs/SongData.h"

#include <optional>
#include <string>

/// The song of a headless run, with its files put into the data folder the way a download leaves them.
class RunSong
{
public:
    /// The catalogue record `id` of `assetsDir`/songs/catalogue.json, its shipped audio and chart copied
    /// into the data folder as m_name + ".mp3" and ".bin".
    // FIXME: the song catalogue reads the records once it exists; this is its stand-in.
    static std::optional<SongData> FromCatalogue(const std::string& assetsDir, int id, std::string& error);
    /// A one-off song of any encrypted chart and MP3 file, stored under a base name of its own made from
    /// the chart's file name ("Custom_" and its letters, digits, '-' and '_').
    static std::optional<SongData> FromFiles(const std::string& chartPath, const std::string& audioPath,
                                             std::string& error);
    /// Loads the song's cached audio from the data folder into m_audioClip.
    static bool LoadAudio(SongData& song, std::string& error);

    /// Where the game's assets are: `configured` when given, else the first "assets" folder found beside
    /// the executable or up to two folders above it (a build tree or an install).
    static std::optional<std::string> FindAssets(const std::string& configured, std::string& error);
};
