/*
 * Checks which replays stay in a folder, how they are listed, and that a process killed while
 * writing does no damage. Keep() writes a run and thins out the folder, List() reads back what is
 * valid there, and Load() reads a single file. The tests tell runs apart by song and score, while
 * the recording time decides which are recent. The last test uses a child process, because a kill
 * can't be tried on the test itself.
 */
#include "replay/ReplayCodec.h"
#include "replay/ReplayStore.h"
#include "tests/engine/storage/TempFolder.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

// Ten frames of input-free play are enough here; the tests vary just the song, the score and the
// time.
Replay RunOf(int song, int score, std::int64_t at)
{
    Replay replay;
    replay.songId = song;
    replay.score = score;
    replay.recordedAt = at;
    replay.steps = {{10, 1.0 / 60.0}};
    return replay;
}

// A multiset, so that two files with the same song and score count twice and a duplicate can't
// hide.
std::multiset<std::pair<int, int>> SongsAndScores(const std::string& folder)
{
    std::multiset<std::pair<int, int>> kept;
    for (const auto& entry : ReplayStore::List(folder)) kept.insert({entry.replay.songId, entry.replay.score});
    return kept;
}
} // namespace

TEST(ReplayStore, KeepsTheBestRunOfEachSongAndTheLastTwenty)
{
    TempFolder temp;
    const std::string folder = temp / "replays";
    ASSERT_TRUE(ReplayStore::Keep(RunOf(1, 900, 1), folder));
    ASSERT_TRUE(ReplayStore::Keep(RunOf(2, 50, 2), folder));
    // Scores 100 to 124 get the times 10 to 34. The last twenty are 105 to 124, so 104 is the
    // first to go, while 900 and 50 are older than all of these and stay as the best of their
    // songs.
    for (int i = 0; i < 25; ++i) ASSERT_TRUE(ReplayStore::Keep(RunOf(1, 100 + i, 10 + i), folder));
    const auto kept = SongsAndScores(folder);
    // 20 recent runs of song 1 (scores 105..124), its best of 900 and song 2's only run.
    EXPECT_EQ(kept.size(), 22u);
    EXPECT_EQ(kept.count({1, 900}), 1u);
    EXPECT_EQ(kept.count({2, 50}), 1u);
    EXPECT_EQ(kept.count({1, 104}), 0u);
    EXPECT_EQ(kept.count({1, 105}), 1u);
    const auto newest = ReplayStore::List(folder);
    ASSERT_FALSE(newest.empty());
    // The list starts with the latest recording, not with the highest score, which would be 900.
    EXPECT_EQ(newest.front().replay.score, 124);
}

TEST(ReplayStore, AFileThatIsNotAReplayIsLeftOutOfTheList)
{
    TempFolder temp;
    const std::string folder = temp / "replays";
    ASSERT_TRUE(ReplayStore::Keep(RunOf(1, 10, 1), folder));
    // Two bytes that are no replay, written under the replay extension so that the name alone
    // doesn't rule the file out.
    ASSERT_TRUE(ReplayStore::WriteWhole({'n', 'o'}, folder + "/broken.srr"));
    EXPECT_EQ(ReplayStore::List(folder).size(), 1u);
}

TEST(ReplayStore, AKillDuringTheWriteLeavesTheOldReplaysAndNoTornFile)
{
    TempFolder temp;
    const std::string folder = temp / "replays";
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(ReplayStore::Keep(RunOf(7, 1000 + i, i), folder));
    // A long run, so that the kill is likely to land inside a write.
    Replay big = RunOf(8, 5, 100);
    for (std::uint32_t frame = 0; frame < 200000; ++frame)
    {
        ReplayEvent event;
        // Twenty moves share a frame, so 200000 events fill frames 0 to 9999, which matches the
        // 10000 frames set below.
        event.frame = frame / 20;
        event.kind = ReplayEvent::Kind::PointerMove;
        event.position = {static_cast<float>(frame % 700) + 0.3f, 9.7f};
        big.events.push_back(event);
    }
    big.steps = {{10000, 1.0 / 60.0}};
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        // The child saves without end and leaves this loop when it is killed, so it never runs the
        // checks meant for the parent.
        for (std::int64_t i = 0;; ++i)
        {
            big.recordedAt = 100 + i;
            (void)ReplayStore::Keep(big, folder);
            // Reports after the third finished Keep(), so the kill finds complete files in the
            // folder and the child busy with the next ones.
            if (i == 2) (void)!write(ready[1], "x", 1);
        }
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    kill(child, SIGKILL);
    // Waits until the child is really gone, so that nothing changes the folder during the checks.
    waitpid(child, nullptr, 0);
    close(ready[0]);
    close(ready[1]);

    std::size_t files = 0;
    for (const auto& item : fs::directory_iterator(folder))
    {
        const std::string name = item.path().filename().string();
        if (name.starts_with(".")) continue; // a temporary file the kill left: never read as a replay
        ++files;
        EXPECT_TRUE(ReplayStore::Load(item.path().string())) << name;
    }
    // A file that is visible but left out of the list would make the two counts differ.
    EXPECT_EQ(ReplayStore::List(folder).size(), files);
    EXPECT_EQ(SongsAndScores(folder).count({7, 1000}) + SongsAndScores(folder).count({7, 1001}) +
                  SongsAndScores(folder).count({7, 1002}),
              3u);
}
