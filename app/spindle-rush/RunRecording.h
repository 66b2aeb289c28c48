#pragma once

#include "chart/Difficulty.h"
#include "engine/core/Result.h"
#include "replay/Replay.h"

#include <cstdint>
#include <optional>
#include <string>

/// What a replay notes about the song and the session around a run of catalogue song `songId` at the
/// difficulty `asked` (else the one chosen on the song's row, as the run plays it), taken before the run (that
/// difficulty's best score so far) with the song's files in the data folder. The frames, inputs and result
/// are filled in once the run is over.
engine::Result<Replay> DescribeRun(int songId, std::uint32_t seed, std::optional<Nuvari::Data::Difficulty> asked);

/// Whether the song in the data folder is the one `replay` was recorded with: an error naming the song,
/// and how to get it, when it is missing or another version.
engine::Result<void> CheckReplaySong(const Replay& replay);

/// Writes the finished run to `recordPath` (when given) and keeps it in the data folder's replays;
/// a failure is logged and reported on standard error, the run itself stands.
bool SaveRecordedRun(const Replay& replay, const std::string& recordPath);
