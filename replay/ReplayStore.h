#pragma once

#include "engine/core/Result.h"
#include "engine/time/TimeText.h"
#include "replay/Replay.h"

#include <string>
#include <vector>

/// The replays kept in the data folder's replays/: the best run of each song and difficulty and the last
/// RECENT_KEPT runs; older ones go. Each file is written whole or not at all (a temporary file renamed over).
namespace ReplayStore
{
constexpr std::size_t RECENT_KEPT = 20;
constexpr const char* FOLDER = "replays";
constexpr const char* EXTENSION = ".srr";

/// The data folder's replays/, where the game keeps its runs.
std::string DataFolderReplays();
/// Writes `bytes` to `path` whole (a temporary file beside it, renamed over it); the old file stays on failure.
engine::Result<void> WriteWhole(const std::vector<std::uint8_t>& bytes, const std::string& path);
/// Adds `replay` to `folder` (created when missing), then removes what is neither a best nor a recent run.
/// Returns the new file's path.
engine::Result<std::string> Keep(const Replay& replay, const std::string& folder);
/// The replays of the folder that can be read, newest first, with their paths.
struct Entry
{
    std::string path;
    Replay replay;
};
std::vector<Entry> List(const std::string& folder);
/// The highest-scoring run of each song and difficulty among `newestFirst` (the newest of equal scores),
/// by song id and difficulty.
std::vector<const Entry*> BestOfEachSong(const std::vector<Entry>& newestFirst);
/// Reads one replay file (at most ReplayCodec::MAX_FILE_BYTES).
engine::Result<Replay> Load(const std::string& path);
/// When `replay` was recorded, as a Minute in local time (or UTC); "?" for a moment no clock shows, which
/// only a damaged file holds.
std::string RecordedText(const Replay& replay, bool utc = false);
} // namespace ReplayStore
