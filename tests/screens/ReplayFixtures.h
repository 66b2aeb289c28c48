#pragma once

#include "replay/Replay.h"
#include "replay/ReplayStore.h"

#include <gtest/gtest.h>
#include <string>

namespace spindle_test
{
/// A replay with the figures the pages show; its inputs do not matter to them.
inline Replay FixtureReplay(int songId, const std::string& title, std::uint8_t difficulty, int score, int stars,
                            std::int64_t recordedAt)
{
    Replay replay;
    replay.gameVersion = "test";
    replay.songId = songId;
    replay.songName = title;
    replay.difficulty = difficulty;
    replay.score = score;
    replay.stars = stars;
    replay.recordedAt = recordedAt;
    replay.steps.push_back({60, 1.0 / 60.0});
    return replay;
}

/// Keeps `replay` in the data folder's replays/ as a finished run is kept; its path.
inline std::string KeepReplay(const Replay& replay)
{
    auto kept = ReplayStore::Keep(replay, ReplayStore::DataFolderReplays());
    EXPECT_TRUE(kept) << kept.ErrorText();
    return kept ? *kept : std::string();
}
} // namespace spindle_test
