// The game's executable on its headless command line, end to end: it counts its frames on standard output,
// stops on an input script's quit, and refuses what it cannot run with a message.
#include "tests/engine/storage/TempFolder.h"
#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace
{
struct RunCase
{
    const char* name;
    /// The arguments; DATA stands for a data folder of the test's own.
    std::string args;
    int exitCode;
    /// The whole standard output, or nullptr when only `said` is checked.
    const char* out;
    /// Text that standard output or error holds.
    const char* said;
};
void PrintTo(const RunCase& c, std::ostream* out)
{
    *out << c.args;
}

const std::string SCRIPTS = SPINDLE_SCRIPTS_DIR;

const RunCase RUN_CASES[] = {
    {"CountsItsFrames", "--headless --frames 600 --data-dir DATA", 0, "frames: 600\n", ""},
    {"TakesOptionsWithEquals", "--headless --frames=3 --fixed-step=0.5 --data-dir=DATA", 0, "frames: 3\n", ""},
    // No frame limit: the script's quit at 2 s ends the run after four half-second frames.
    {"EndsOnTheScriptsQuit",
     "--headless --fixed-step 0.5 --data-dir DATA --input '" + SCRIPTS + "/quit-at-two-seconds.txt'", 0, "frames: 4\n",
     ""},
    {"AnswersHelp", "--help", 0, nullptr, "--headless"},
    {"RefusesAnUnknownOption", "--headless --frams 5", 2, nullptr, "--frams"},
    {"RefusesAScriptItCannotRead", "--headless --frames 5 --data-dir DATA --input '" + SCRIPTS + "/CMakeLists.txt'", 2,
     nullptr, "CMakeLists.txt:1:"},
    // Whatever display the machine has, a window run without one refuses with a hint at --headless.
    {"WithoutADisplayPointsAtHeadless", "--frames 5 --data-dir DATA", 1, nullptr, "--headless"},
};

class HeadlessProgram : public ::testing::TestWithParam<RunCase>
{
protected:
    ProgramOutcome Run(std::string args) const
    {
        std::string data = "'";
        data += temp / "data";
        data += "'";
        for (auto at = args.find("DATA"); at != std::string::npos; at = args.find("DATA", at + data.size()))
            args.replace(at, 4, data);
        // No display, and the player's own folders stay out of it; a run that never stops fails.
        return RunProgram("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME='" + (temp / "xdg-data") +
                              "' XDG_STATE_HOME='" + (temp / "xdg-state") + "' timeout 60 '" + SPINDLE_RUSH_EXE + "' " +
                              args,
                          temp.Path());
    }
    TempFolder temp;
};

TEST_P(HeadlessProgram, Runs)
{
    const RunCase& c = GetParam();
    const ProgramOutcome run = Run(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    if (c.out)
    {
        EXPECT_EQ(run.out, c.out);
    }
    EXPECT_NE((run.out + run.err).find(c.said), std::string::npos) << run.out << run.err;
}

INSTANTIATE_TEST_SUITE_P(CommandLines, HeadlessProgram, ::testing::ValuesIn(RUN_CASES),
                         [](const auto& info) { return std::string(info.param.name); });
} // namespace
