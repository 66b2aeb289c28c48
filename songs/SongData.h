#pragma once

#include "engine/audio/AudioClip.h"
#include "songs/SongDataSave.h"
#include "songs/UnlockType.h"

#include <cstdint>
#include <memory>
#include <string>

/// One song of the catalogue. Everything is authored except `m_audioClip`, which a shipped song may
/// carry and the cache or a download fills in otherwise.
struct SongData
{
    /// File base name: the cached files are writable folder + "/" + m_name + ".mp3" and ".bin".
    std::string m_name;
    int32_t m_id = 0;
    std::string m_songName;
    std::string m_artistName;
    /// Shared because the music source playing the clip holds it too.
    std::shared_ptr<engine::AudioClip> m_audioClip;
    /// Address of the song's MP3 file; the chart lies beside it with ".bin" for ".mp3".
    std::string m_urlDownload;
    std::string m_nameBinFile;
    /// The published files' sizes in bytes and SHA-256 digests (lowercase hex), as the catalogue tool wrote
    /// them. A download or cached file that differs is not the song's; 0 and empty check nothing.
    int64_t m_audioSize = 0;
    std::string m_audioSha256;
    int64_t m_chartSize = 0;
    std::string m_chartSha256;
    UnlockType m_unlockType = UnlockType::None;
    int32_t m_gemUnlock = 0;
    /// The song's first progress record, copied into the saved document when the song is first seen.
    SongDataSave m_SongDataConfig;
};
