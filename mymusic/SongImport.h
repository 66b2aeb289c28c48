#pragma once

#include "engine/core/Result.h"
#include "mymusic/MyMusicStore.h"

#include <atomic>
#include <string>

namespace mymusic
{

/// Largest file taken in (a 30-minute WAV at 48 kHz in 24-bit stereo is about 520 MB).
constexpr std::uintmax_t MAX_IMPORT_BYTES = 600ull * 1024 * 1024;
/// Audio files picked up by name: the formats the game reads.
bool HasAudioExtension(const std::string& path);

/// Where an import has got to, 0 to 1, for a row that shows it; any thread may read it.
using ImportProgress = std::atomic<float>;

/// What an import made: the song written to the store, its files in the data folder.
struct ImportResult
{
    ImportedSong song;
};

/// Turns one audio file into an imported song: decodes it, charts it, brings it to the shipped songs'
/// loudness, writes its chart and its audio (as MP3) into `dataFolder` under temporary names renamed
/// when whole, and adds it to `store`. Nothing is left behind when it fails. A song whose audio is
/// already in the store is refused with the song it is. The decoding and charting may run on any thread;
/// the store is written on the caller's.
engine::Result<ImportResult> ImportSong(const std::string& path, const std::string& dataFolder, MyMusicStore& store,
                                        ImportProgress* progress = nullptr);

/// The part of an import that may run on a worker: everything but the store's write. The song it gives has
/// no id yet; `known` is a copy of the store, to refuse a song already there early.
engine::Result<ImportedSong> PrepareSong(const std::string& path, const std::string& dataFolder,
                                         const MyMusicStore& known, ImportProgress* progress);
/// The rest, on the store's thread: adds the prepared song, refusing it when the same audio arrived meanwhile;
/// its files go when the store cannot be written.
engine::Result<ImportedSong> AddPreparedSong(const ImportedSong& prepared, const std::string& dataFolder,
                                             MyMusicStore& store);

/// The files to import from `path`: the file itself, or the audio files of a folder (not its subfolders),
/// in name order. Fails for a folder without audio or a path that is neither.
engine::Result<std::vector<std::string>> AudioFilesAt(const std::string& path);

/// Whether the audio of the file at `path` is a song of `store` already (false when it cannot be read).
bool IsImported(const std::string& path, const MyMusicStore& store);

/// Removes an imported song from the list and its files from the data folder; its progress stays.
engine::Result<void> RemoveSong(int id, const std::string& dataFolder, MyMusicStore& store);

} // namespace mymusic
