/*
 * Checks which level each kind of development message reaches in the platform log, and that one
 * switch silences them all. Both tests share a fixture that captures the lines written and read
 * the outcome from there.
 */
#include "foundation/Development.h"
#include "tests/foundation/PlatformLogCapture.h"
#include "tests/support/ProcessStateGuard.h"

#include <gtest/gtest.h>

namespace
{
struct KindCase
{
    // A plain number, cast at the call, so the table can also hold a kind outside the usual range:
    // 7 is expected to be logged as an error.
    int kind;
    bool written;
    engine::LogLevel level;
};

class DevelopmentLog : public ::testing::Test
{
protected:
    ProcessStateGuard state;
    PlatformLogCapture log;
};

TEST_F(DevelopmentLog, EachKindGoesToItsLevelAndAssertNowhere)
{
    const KindCase cases[] = {
        {0, true, engine::LogLevel::Error}, {1, false, engine::LogLevel::Info}, {2, true, engine::LogLevel::Warning},
        {3, true, engine::LogLevel::Info},  {4, true, engine::LogLevel::Error}, {7, true, engine::LogLevel::Error},
    };
    for (const KindCase& c : cases)
    {
        const std::string text = "kind " + std::to_string(c.kind);
        // Lines pile up in the capture from case to case, so each case is judged by the growth.
        const auto before = log.Lines().size();
        Development::Log(text, static_cast<LogType>(c.kind));
        const auto lines = log.Lines();
        ASSERT_EQ(lines.size() - before, c.written ? 1u : 0u) << text;
        if (c.written)
        {
            EXPECT_EQ(lines.back().first, c.level) << text;
            EXPECT_EQ(lines.back().second, text);
        }
    }
}

TEST_F(DevelopmentLog, SwitchedOffWritesNothingAtAnyLevel)
{
    EXPECT_TRUE(Development::isActiveLog);
    Development::SetActiveLog(false);
    for (int kind = 0; kind <= 4; ++kind) Development::Log("hidden", static_cast<LogType>(kind));
    EXPECT_TRUE(log.Lines().empty());
    Development::SetActiveLog(true);
    Development::Log("shown");
    // The count is 1 and not 6: the five messages logged while switched off are dropped, not held
    // back until logging resumes.
    EXPECT_EQ(log.Lines().size(), 1u);
}
} // namespace
