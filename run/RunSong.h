#pragma once

#include "songs/SongData.h"

#include <optional>
#include <string>

/// A one-off song of a headless run, its files put into the data folder the way a download leaves them.
class RunSong
{
public:
    /// A one-off song of any encrypted chart and MP3 file, stored under a base name of its own made from
    /// the chart's file name ("Custom_" and its letters, digits, '-' and '_').
    static std::optional<SongData> FromFiles(const std::string& chartPath, const std::string& audioPath,
                                             std::string& error);
    /// Loads the song's cached audio from the data folder into m_audioClip.
    static bool LoadAudio(SongData& song, std::string& error);
};
