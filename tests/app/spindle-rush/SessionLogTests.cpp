// The game's log as a player or a developer meets it: one line that says what the session runs with, and
// --quiet / --verbose for how much else it says.
#include "tests/engine/storage/TempFolder.h"
#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
const auto Read = ReadWholeFile;

class SessionLog : public ::testing::Test
{
protected:
    /// Runs a few headless frames; returns standard error. The environment keeps the player's folders out.
    std::string Run(const std::string& args, int* exitCode = nullptr) const
    {
        const ProgramOutcome run =
            RunProgram("env XDG_STATE_HOME='" + (temp / "state") + "' XDG_DATA_HOME='" + (temp / "data") + "' " +
                           SPINDLE_RUSH_EXE + " --headless --frames 30 " + args,
                       temp.Path());
        if (exitCode) *exitCode = run.exitCode;
        return run.err;
    }
    TempFolder temp;
};

TEST_F(SessionLog, TheFirstLineNamesTheVersionTheDataFolderAndTheDrivers)
{
    int exitCode = -1;
    Run("", &exitCode);
    ASSERT_EQ(exitCode, 0);
    // The default data folder keeps progress and songs; the log goes where the desktop keeps state.
    const std::string log = Read(temp / "state/spindle-rush/spindle-rush.log");
    const std::string first = log.substr(0, log.find('\n'));
    EXPECT_NE(first.find(std::string("[info] Spindle Rush ") + SPINDLE_VERSION + " starts: data folder " +
                         (temp / "data/spindle-rush") + ", video driver none (headless), audio driver none (headless)"),
              std::string::npos)
        << first;
    EXPECT_FALSE(std::ifstream(temp / "data/spindle-rush/logs/spindle-rush.log"));

    // A data folder chosen for the session keeps its log with it.
    Run("--data-dir '" + (temp / "own") + "'");
    EXPECT_NE(Read(temp / "own/logs/spindle-rush.log").find("starts: data folder " + (temp / "own")),
              std::string::npos);
}

TEST_F(SessionLog, TheTerminalShowsTheFirstLineAndTheLogFileKeepsEveryLineAtItsLevel)
{
    // A first start: the fresh progress document is logged at error level, for the file only.
    const std::string terminal = Run("--data-dir '" + (temp / "first") + "'");
    EXPECT_EQ(terminal.substr(0, terminal.find('\n')).find("[info] Spindle Rush "), 0u) << terminal;
    EXPECT_EQ(terminal.find('\n'), terminal.size() - 1) << "one line only:\n" << terminal;
    const std::string log = Read(temp / "first/logs/spindle-rush.log");
    EXPECT_NE(log.find("[error] {\"m_playerLevel\":1"), std::string::npos);
    EXPECT_NE(log.find("[warning] GameInitialManager->"), std::string::npos);
    EXPECT_NE(log.find("[info] UserDataManager.Instance.m_userData.m_songIndex : 0"), std::string::npos);

    // --verbose shows the terminal everything the file gets.
    const std::string verbose = Run("--verbose --data-dir '" + (temp / "first") + "'");
    EXPECT_NE(verbose.find("[warning] GameInitialManager->"), std::string::npos) << verbose;
    EXPECT_NE(verbose.find("[info] UserDataManager.Instance.m_userData.m_songIndex"), std::string::npos) << verbose;

    // A whole run of a song: its chart's note table stays in the file, the score line on standard output.
    const ProgramOutcome run =
        RunProgram(std::string(SPINDLE_RUSH_EXE) + " --headless --song 1 --autoplay perfect --quiet --data-dir '" +
                       (temp / "song") + "'",
                   temp.Path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find("score 395 of 395"), std::string::npos) << run.out;
    EXPECT_NE(Read(temp / "song/logs/spindle-rush.log").find("[warning] Size Of File:"), std::string::npos);
}

TEST_F(SessionLog, QuietKeepsWarningsAndErrorsAndVerboseAddsDebugLines)
{
    const std::string normal = Run("");
    EXPECT_NE(normal.find("[info] Spindle Rush"), std::string::npos) << normal;
    EXPECT_EQ(normal.find("[debug]"), std::string::npos) << normal;

    const std::string verbose = Run("--verbose");
    EXPECT_NE(verbose.find("[debug] assets from "), std::string::npos) << verbose;

    const std::string quiet = Run("--quiet");
    EXPECT_EQ(quiet.find("[info]"), std::string::npos) << quiet;
    EXPECT_EQ(quiet.find("[debug]"), std::string::npos) << quiet;

    int exitCode = -1;
    const std::string both = Run("--quiet --verbose", &exitCode);
    EXPECT_EQ(exitCode, 2);
    EXPECT_NE(both.find("--quiet and --verbose"), std::string::npos) << both;
}
} // namespace
