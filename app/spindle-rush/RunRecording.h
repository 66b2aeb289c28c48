#pragma once

#include "chart/Difficulty.h"
#include "engine/core/Result.h"
#include "mymusic/MyMusicStore.h"
#include "replay/Replay.h"

#include <cstdint>
#include <optional>
#include <string>

/// What a replay notes about the song and the session around a run of catalogue song `songId` at the
/// difficulty `asked` (else the one chosen on the song's row, as the run plays it), taken before the run (that
/// difficulty's best score so far) with the song's files in the data folder. The frames, inputs and result
/// are filled in once the run is over.
engine::Result<Replay> DescribeRun(int songId, std::uint32_t seed, std::optional<Nuvari::Data::Difficulty> asked);
/// The same without the song's files: what has to be read on the main thread as the run begins.
engine::Result<Replay> DescribeSession(int songId, std::uint32_t seed, std::optional<Nuvari::Data::Difficulty> asked);

/// The same for a run of the imported song `song` at `difficulty`, which its run read `bestScoreBefore` for.
engine::Result<Replay> DescribeImportedRun(const mymusic::ImportedSong& song, std::uint32_t seed,
                                           Nuvari::Data::Difficulty difficulty, int bestScoreBefore);
/// The same without the song's files, as a run through the menu begins: at the difficulty chosen on the song's
/// row and with that difficulty's best so far.
Replay DescribeImportedSession(const mymusic::ImportedSong& song, std::uint32_t seed);

/// Whether `replay` is of an imported song rather than one of the catalogue.
bool IsImportedReplay(const Replay& replay);
/// The imported song on this machine that `replay` was recorded with, found by its audio (ids differ from one
/// machine to another): an error naming the song, and how to import it, when it is missing or another version.
engine::Result<mymusic::ImportedSong> ImportedSongOfReplay(const Replay& replay);

/// Where a catalogue or imported song's chart and audio are kept in the data folder (empty for an unknown song).
struct SongFiles
{
    std::string chart;
    std::string audio;
};
SongFiles FilesOfSong(int songId);
/// Where an imported song's chart and audio are kept in the data folder.
SongFiles FilesOfImportedSong(const mymusic::ImportedSong& song);
/// Notes the SHA-256 of the song's files (they are read whole: a worker's job in a window).
engine::Result<void> NoteSongFiles(Replay& replay, const SongFiles& files);

/// Whether the song in the data folder is the one `replay` was recorded with: an error naming the song,
/// and how to get it, when it is missing or another version.
engine::Result<void> CheckReplaySong(const Replay& replay);

/// Writes the finished run to `recordPath` (when given) and keeps it in the data folder's replays;
/// a failure is logged and reported on standard error, the run itself stands.
bool SaveRecordedRun(const Replay& replay, const std::string& recordPath);
