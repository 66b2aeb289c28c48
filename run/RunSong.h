#pragma once

#include "engine/core/Result.h"
#include "songs/SongData.h"

#include <string>

/// A one-off song of a headless run, its files put into the data folder the way a download leaves them.
class RunSong
{
public:
    /// A one-off song of any encrypted chart and MP3 file, stored under a base name of its own made from
    /// the chart's file name ("Custom_" and its letters, digits, '-' and '_'); an error when a file cannot
    /// be read or stored.
    static engine::Result<SongData> FromFiles(const std::string& chartPath, const std::string& audioPath);
    /// Loads the song's cached audio from the data folder into m_audioClip.
    static engine::Result<void> LoadAudio(SongData& song);
};
