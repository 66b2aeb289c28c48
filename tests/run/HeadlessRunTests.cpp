/*
 * Plays whole songs without a window and checks the outcome against the trace of events written on
 * the way. PlayTest supplies the engine, the run and the trace; a test starts a run with a chart
 * and an autoplay mode, lets it go on up to a frame budget, and then reads the result and the
 * events. The cases cover perfect, absent and random aim, and notes so close that their throws
 * overlap. The last test covers the text form of the autoplay mode.
 */
#include "run/HeadlessRun.h"
#include "tests/game/PlayTestSupport.h"

#include <cmath>
#include <map>
#include <tuple>

namespace
{
constexpr double FRAME = 1.0 / 60.0;

class HeadlessRunTest : public PlayTest
{
protected:
    // Run() stops at the frame budget even if the song doesn't end, so callers check result.ended
    // before they trust the scores.
    HeadlessRun::Result PlayWhole(AutoplayMode mode)
    {
        StartRun(MixedChart(), mode);
        return run->Run(engine, run->FrameBudget(FRAME));
    }
    std::map<int, nlohmann::json> ByNote(const std::string& name) const
    {
        // Keyed by note number, so events of different kinds can be matched for the same note;
        // emplace leaves an existing entry as it is.
        std::map<int, nlohmann::json> found;
        for (const auto& e : Events(name)) found.emplace(e["note"].get<int>(), e); // the first of each note
        return found;
    }
};

TEST_F(HeadlessRunTest, PerfectAimScoresTheMaximumAndThreeStars)
{
    const HeadlessRun::Result result = PlayWhole({AutoplayMode::Kind::Perfect});
    ASSERT_TRUE(result.ended) << result.failure;
    // The mixed chart has 24 notes at 5 points each, 120 in all.
    EXPECT_EQ(result.maxScore, 24 * 5);
    EXPECT_EQ(result.score, result.maxScore);
    EXPECT_EQ(result.stars, 3);
    EXPECT_EQ(result.bestScore, result.maxScore);
    ASSERT_EQ(Events("end").size(), 1u);
    EXPECT_EQ(Events("end")[0]["stars"], 3);
    EXPECT_TRUE(Events("life").empty());
}

TEST_F(HeadlessRunTest, EveryBallLeavesTheHandBeforeItsEnemyReachesTheThrowLineAsItsNoteSounds)
{
    PlayWhole({AutoplayMode::Kind::Perfect});
    const auto spawns = ByNote("spawn");
    const auto releases = ByNote("release");
    const auto crossings = ByNote("cross");
    ASSERT_EQ(spawns.size(), 24u);
    for (const auto& [note, spawn] : spawns)
    {
        ASSERT_TRUE(releases.count(note) && crossings.count(note)) << note;
        // Both times come from the clock field, so they can be compared directly; the note's own
        // time is checked against music instead.
        EXPECT_LT(releases.at(note)["clock"].get<double>(), crossings.at(note)["clock"].get<double>()) << note;
        EXPECT_LE(crossings.at(note)["z"].get<double>(), 20.0);
        const double music = crossings.at(note)["music"].get<double>();
        // A crossing is noticed on a frame, so it may be off from the note's time by up to one
        // frame.
        EXPECT_NEAR(music, spawn["timeAppear"].get<double>(), FRAME) << note;
    }
}

TEST_F(HeadlessRunTest, WithoutAimingTheLivesRunOutTheRevivePageOpensAndTimesOutIntoTheResult)
{
    // The default mode doesn't aim. The five life events show that a run starts with five lives.
    const HeadlessRun::Result result = PlayWhole({});
    ASSERT_TRUE(result.ended) << result.failure;
    EXPECT_EQ(result.score, 0);
    EXPECT_EQ(result.stars, 0);
    const auto lives = Events("life");
    ASSERT_EQ(lives.size(), 5u);
    EXPECT_EQ(lives.back()["lives"], 0);
    ASSERT_EQ(Events("gameend").size(), 1u);

    // These hold line numbers of the trace, not seconds: they prove the order of the pages. -1
    // means not found.
    double revivedAt = -1.0, closedAt = -1.0, resultAt = -1.0;
    std::size_t line = 0;
    for (; line < trace.size(); ++line)
        if (trace[line]["event"] == "page" && trace[line]["page"] == "revive" && trace[line]["enabled"] == true) break;
    ASSERT_LT(line, trace.size());
    revivedAt = line;
    // Goes on from the line where the revive page opened, and counts a result page just when the
    // revive page has closed before it.
    for (; line < trace.size(); ++line)
    {
        if (trace[line]["event"] == "page" && trace[line]["page"] == "revive" && trace[line]["enabled"] == false)
            closedAt = line;
        if (trace[line]["event"] == "page" && trace[line]["page"] == "result" && closedAt >= 0) resultAt = line;
    }
    EXPECT_GT(closedAt, revivedAt);
    EXPECT_GT(resultAt, closedAt);
    // The countdown's 4 s pass on the engine's clock while the run clock stands still.
    EXPECT_GE(result.seconds, lives.back()["clock"].get<double>() + 4.0);
}

TEST_F(HeadlessRunTest, RandomAimScoresSomeNotesAndMissesOthers)
{
    // Seed 11 with a 0.75 chance of a right aim, which on this chart gives both hits and misses.
    const HeadlessRun::Result first = PlayWhole({AutoplayMode::Kind::Random, 11, 0.75});
    ASSERT_TRUE(first.ended) << first.failure;
    EXPECT_GT(first.score, 0);
    EXPECT_LT(first.score, first.maxScore);
    EXPECT_EQ(first.score % 5, 0); // a right aim always earns 5
}

/// Pairs of notes a few frames apart (0: a chord), at 60 and at 30 frames a second: the second throw
/// comes before the first one's release, and still every enemy gets its throw and its ball.
class ClosePairTest : public PlayTest, public ::testing::WithParamInterface<std::tuple<double, int>>
{
protected:
    // The engine's fixed step has to be known when the base class is built, so it is taken from
    // the test parameter here.
    ClosePairTest() : PlayTest(engine::HeadlessOptions{.fixedStep = std::get<0>(GetParam())}) {}
};

TEST_P(ClosePairTest, EveryEnemyGetsItsBallAndPerfectAimScoresTheMaximum)
{
    const auto [step, framesApart] = GetParam();
    std::vector<GeneratedChart::Note> notes;
    // Pairs start 0.9 s apart, from 1.0 to 5.5 s. Inside a pair the gap is framesApart × step, so
    // two frames at 30 a second are about 0.067 s.
    for (int pair = 0; pair < 6; ++pair)
    {
        const float t = 1.0f + 0.9f * static_cast<float>(pair);
        notes.push_back({t, 72});
        notes.push_back({t + static_cast<float>(framesApart * step), 74});
    }
    StartRun(notes);
    const HeadlessRun::Result result = run->Run(engine, run->FrameBudget(step));
    ASSERT_TRUE(result.ended) << result.failure;
    EXPECT_EQ(Events("spawn").size(), notes.size());
    EXPECT_EQ(Events("release").size(), notes.size());
    // Six pairs are 12 notes, so the maximum is 60. A ball lost between two overlapping throws
    // would lower the score or cost a life.
    EXPECT_EQ(result.maxScore, static_cast<int>(notes.size()) * 5);
    EXPECT_EQ(result.score, result.maxScore);
    EXPECT_TRUE(Events("life").empty());
}

// Two frame rates with three distances make six runs.
INSTANTIATE_TEST_SUITE_P(FramesApart, ClosePairTest,
                         ::testing::Combine(::testing::Values(1.0 / 60.0, 1.0 / 30.0), ::testing::Values(0, 1, 2)));

TEST(AutoplayMode, ParsesItsThreeForms)
{
    EXPECT_EQ(AutoplayMode::Parse("none")->kind, AutoplayMode::Kind::None);
    EXPECT_EQ(AutoplayMode::Parse("perfect")->kind, AutoplayMode::Kind::Perfect);
    const auto random = AutoplayMode::Parse("random:42:0.25");
    ASSERT_TRUE(random);
    EXPECT_EQ(random->seed, 42u);
    EXPECT_DOUBLE_EQ(random->p, 0.25);
    // Refused are an empty text, a capital letter, missing parts, a seed that is no number and a
    // chance above 1.
    for (const char* bad : {"", "Perfect", "random", "random:x:0.5", "random:1:1.5", "random:1:", "random::0.5"})
    {
        const auto parsed = AutoplayMode::Parse(bad);
        EXPECT_FALSE(parsed) << bad;
        // The message has to name the option, so that a player at the command line can tell which
        // argument was wrong.
        EXPECT_NE(parsed.ErrorText().find("--autoplay"), std::string::npos);
    }
}
} // namespace
