// The game itself with the console switched on by its start-up settings, typed into by an input script.
#include "tests/engine/storage/TempFolder.h"
#include "tests/support/ProgramRun.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
/// The trace of a headless run of the console script with the console switched as given.
std::string TraceOfConsoleRun(const TempFolder& temp, bool enableConsole)
{
    const std::string settings = temp / "BuildSetting.json";
    std::ofstream(settings) << R"({"enable_gm_tool":)" << (enableConsole ? "true" : "false") << "}";
    const ProgramOutcome run =
        RunProgram(std::string("'") + SPINDLE_RUSH_EXE + "' --headless --frames 420 --settings '" + settings +
                       "' --data-dir '" + (temp / "data") + "' --trace '" + (temp / "trace.jsonl") + "' --input '" +
                       SPINDLE_SCRIPTS_DIR + "/console-ads.txt'",
                   temp.Path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return ReadWholeFile(temp / "trace.jsonl");
}
} // namespace

TEST(ConsoleProgram, TypedCommandsAnswerInTheTraceAndTheInterstitialGoesThroughTheNetwork)
{
    TempFolder temp;
    const std::string trace = TraceOfConsoleRun(temp, true);
    for (const char* expected : {R"("text":"> ad interstitial")", R"("text":"ad: interstitial asked for")",
                                 R"("kind":"interstitial","step":"show")", R"("text":"quality low")",
                                 R"("text":"expected: quality [low|medium|high]")"})
        EXPECT_NE(trace.find(expected), std::string::npos) << expected;
}

TEST(ConsoleProgram, SwitchedOffTheSameScriptLeavesNoTraceOfIt)
{
    TempFolder temp;
    const std::string trace = TraceOfConsoleRun(temp, false);
    EXPECT_EQ(trace.find("\"console\""), std::string::npos);
    EXPECT_EQ(trace.find(R"("kind":"interstitial","step":"show")"), std::string::npos);
}
