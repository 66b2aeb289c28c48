// spindle-rush --record and --replay: a run played again from its replay writes the same trace.
#include "engine/storage/PlayerPrefs.h"
#include "replay/ReplayCodec.h"
#include "replay/ReplayStore.h"
#include "songs/DifficultyProgress.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/support/ProgramRun.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace
{
namespace fs = std::filesystem;

class ReplayCommand : public ::testing::Test
{
protected:
    ProgramOutcome Run(const std::string& args, const std::string& data = "data") const
    {
        return RunProgram(std::string(SPINDLE_RUSH_EXE) + " --headless --quiet --data-dir " + (temp / data) + " " +
                              args,
                          temp.Path());
    }
    /// Records `args` to run.srr with its trace, replays it in another data folder and compares.
    void ExpectSameTraceWhenReplayed(const std::string& args) const
    {
        const ProgramOutcome recorded =
            Run(args + " --trace " + (temp / "played.jsonl") + " --record " + (temp / "run.srr"));
        ASSERT_EQ(recorded.exitCode, 0) << args << "\n" << recorded.err;
        const ProgramOutcome replayed =
            Run("--replay " + (temp / "run.srr") + " --trace " + (temp / "replayed.jsonl"), "elsewhere");
        ASSERT_EQ(replayed.exitCode, 0) << args << "\n" << replayed.err;
        const std::string played = ReadWholeFile(temp / "played.jsonl");
        EXPECT_FALSE(played.empty());
        EXPECT_EQ(ReadWholeFile(temp / "replayed.jsonl"), played) << args;
    }
    void Write(const std::string& name, const std::string& text) const { std::ofstream(temp / name) << text; }

    TempFolder temp;
};
} // namespace

TEST_F(ReplayCommand, EveryShippedSongPlayedPerfectlyReplaysToTheSameTrace)
{
    for (int song = 1; song <= 12; ++song)
        ExpectSameTraceWhenReplayed("--song " + std::to_string(song) + " --autoplay perfect --seed 7");
}

TEST_F(ReplayCommand, MissesLostLivesPausesAndKeyboardAimReplayToTheSameTrace)
{
    // Pauses by Escape and by the window losing its focus, resumed by Escape; a wild aim loses every life
    // and the revive page runs out.
    Write("pauses.txt", "12 key Escape\n14 key Escape\n20 focus off\n21 focus on\n22 key Escape\n");
    ExpectSameTraceWhenReplayed("--song 3 --autoplay random:5:0.8 --seed 11 --input " + (temp / "pauses.txt"));
    ExpectSameTraceWhenReplayed("--song 2 --autoplay keys --seed 3");
    ExpectSameTraceWhenReplayed("--song 6 --autoplay pad --seed 3");
    // Without --seed the recording draws one and keeps it.
    ExpectSameTraceWhenReplayed("--song 4 --autoplay random:9:0.5");
}

TEST_F(ReplayCommand, APlayerOffsetIsPlayedAsRecordedOnAMachineWithoutIt)
{
    // The recording machine's player hears the song 120 ms late; the watching one has no offset set.
    fs::create_directories(temp / "data");
    engine::PlayerPrefs::Open(temp / "data");
    ASSERT_TRUE(engine::PlayerPrefs::SetString("SpindleRushOptions", R"({"m_audioOffsetMs":120})"));
    engine::PlayerPrefs::Close();
    ExpectSameTraceWhenReplayed("--song 5 --autoplay perfect --seed 2");
    const ProgramOutcome plain = Run("--song 5 --autoplay perfect --seed 2 --trace " + (temp / "plain.jsonl"), "plain");
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    EXPECT_NE(ReadWholeFile(temp / "plain.jsonl"), ReadWholeFile(temp / "played.jsonl"))
        << "the offset changes the run";
}

TEST_F(ReplayCommand, ARunIsReplayedAtTheDifficultyItWasPlayedAt)
{
    using Nuvari::Data::Difficulty;
    for (const char* difficulty : {"SuperEasy", "Normal", "Advanced", "SuperHard"})
        ExpectSameTraceWhenReplayed(std::string("--song 2 --autoplay random:5:0.8 --seed 5 --difficulty ") +
                                    difficulty);
    // A second run at a difficulty begins with that difficulty's best, which the replay brings along.
    ExpectSameTraceWhenReplayed("--song 2 --autoplay perfect --seed 5 --difficulty Advanced");
    // Without --difficulty the run plays the difficulty chosen on the song's row, and so does its replay
    // where nothing was chosen.
    fs::create_directories(temp / "data");
    engine::PlayerPrefs::Open(temp / "data");
    ASSERT_TRUE(DifficultyProgress::Choose("FrostParade_02", Difficulty::Normal));
    engine::PlayerPrefs::Close();
    ExpectSameTraceWhenReplayed("--song 2 --autoplay random:5:0.8 --seed 5");
    const ProgramOutcome easy =
        Run("--song 2 --autoplay random:5:0.8 --seed 5 --difficulty Easy --trace " + (temp / "easy.jsonl"));
    ASSERT_EQ(easy.exitCode, 0) << easy.err;
    EXPECT_NE(ReadWholeFile(temp / "easy.jsonl"), ReadWholeFile(temp / "played.jsonl")) << "Normal was played";
}

TEST_F(ReplayCommand, EachRunIsKeptInTheDataFolderAndAShortRunIsSmall)
{
    ASSERT_EQ(Run("--song 1 --autoplay perfect --seed 7").exitCode, 0);
    std::size_t kept = 0;
    for (const auto& item : fs::directory_iterator(temp / "data/replays"))
    {
        ++kept;
        EXPECT_LT(fs::file_size(item.path()), 50u * 1024u);
    }
    EXPECT_EQ(kept, 1u);
    const ProgramOutcome list = Run("--replays");
    ASSERT_EQ(list.exitCode, 0) << list.err;
    EXPECT_NE(list.out.find("best runs:\n  song 1 "), std::string::npos) << list.out;
    EXPECT_NE(list.out.find("score 395, stars 3"), std::string::npos) << list.out;
}

TEST_F(ReplayCommand, AReplayThatCannotBePlayedSaysWhyWithoutPlaying)
{
    ASSERT_EQ(Run("--song 1 --autoplay perfect --seed 7 --record " + (temp / "run.srr")).exitCode, 0);
    std::string bytes = ReadWholeFile(temp / "run.srr");
    Write("cut.srr", bytes.substr(0, bytes.size() / 2));
    Write("noise.srr", "SRRP\x01\x00\xff\xff\xff\xff\xff\xff\xff\xff\xff\x01");
    std::string newer = bytes;
    newer[4] = 9;
    Write("newer.srr", newer);
    // Recorded with another version of the song: its chart's digest is not the one of the chart here.
    auto other = ReplayStore::Load(temp / "run.srr");
    ASSERT_TRUE(other);
    other->chartDigest[0] ^= 1;
    const auto otherBytes = ReplayCodec::Encode(*other);
    Write("other.srr", std::string(otherBytes.begin(), otherBytes.end()));
    struct Case
    {
        std::string args;
        std::string data;
        std::string says;
    };
    const std::vector<Case> cases = {
        {"--replay " + (temp / "cut.srr"), "data", "damaged"},
        {"--replay " + (temp / "noise.srr"), "data", "damaged"},
        {"--replay " + (temp / "newer.srr"), "data", "newer version of the game"},
        {"--replay " + (temp / "missing.srr"), "data", "missing.srr"},
        {"--replay " + (temp / "other.srr"), "data", "another version of song 1"},
    };
    for (const Case& c : cases)
    {
        const ProgramOutcome run = Run(c.args + " --trace " + (temp / "none.jsonl"), c.data);
        EXPECT_EQ(run.exitCode, 1) << c.args;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.args << "\n" << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one message: " << run.err;
        EXPECT_EQ(ReadWholeFile(temp / "none.jsonl").find("\"spawn\""), std::string::npos) << c.args;
    }
}

TEST_F(ReplayCommand, ReplayWithInputOrASongIsAUsageError)
{
    Write("script.txt", "1 key Escape\n");
    for (const std::string& args :
         {"--replay x.srr --input " + (temp / "script.txt"), std::string("--replay x.srr --song 1"),
          std::string("--replay x.srr --record y.srr"), std::string("--record y.srr"), std::string("--replay-speed 2"),
          std::string("--replay x.srr --replay-speed 3")})
        EXPECT_EQ(Run(args).exitCode, 2) << args;
}
