/*
 * Checks the files behind the analytics sinks: how a full log is rotated, how a user property is
 * recorded, and what happens when the folder cannot be created. Events go in through the static
 * log class and are read back as JSON lines.
 */
#include "services/sdk/AnalyticsLog.h"
#include "tests/services/ServicesTestSupport.h"

#include <filesystem>
#include <sys/stat.h>

using sdk::AnalyticsLog;
using sdk::Sink;

TEST_F(ServicesTest, AFullLogMovesToOnePreviousFileAndEveryLineStaysWhole)
{
    // Sixty lines need far more than two files of 1000 bytes, so the log rotates repeatedly and
    // the oldest events are dropped. That makes the check for a missing ".2" file meaningful.
    AnalyticsLog::SetRotateBytes(1000);
    for (int i = 0; i < 60; ++i)
        ASSERT_TRUE(AnalyticsLog::WriteEvent(Sink::Engine, "event_" + std::to_string(i), {{"index", std::int64_t{i}}}));

    const std::string path = AnalyticsLog::PathOf(Sink::Engine);
    EXPECT_LE(std::filesystem::file_size(path), 1000u);
    EXPECT_LE(std::filesystem::file_size(path + ".1"), 1000u);
    EXPECT_FALSE(std::filesystem::exists(path + ".2"));
    const auto previous = Lines(Sink::Engine, ".1");
    const auto current = Lines(Sink::Engine);
    ASSERT_FALSE(previous.empty());
    ASSERT_FALSE(current.empty());
    // The two files hold the newest lines, in order, with nothing cut between them.
    EXPECT_EQ(current.back()["params"]["index"], 59);
    // If the previous file ended with index 47, the current one would have to begin with 48.
    EXPECT_EQ(previous.back()["params"]["index"].get<int>() + 1, current.front()["params"]["index"].get<int>());
}

TEST_F(ServicesTest, UserPropertiesAreLinesOfTheSdkLog)
{
    ASSERT_TRUE(AnalyticsLog::WriteProperty("fullads_click", "4"));
    const auto line = Lines(Sink::Sdk).at(0);
    EXPECT_EQ(line["sink"], "F");
    EXPECT_EQ(line["property"], "fullads_click");
    EXPECT_EQ(line["value"], "4");
    // A property line has no "name" key, which is what tells it apart from an event in the same
    // log.
    EXPECT_FALSE(line.contains("name"));
}

TEST_F(ServicesTest, ALogThatCannotBeWrittenIsReportedOnceAndTheGameGoesOn)
{
    // A file where the analytics folder should be.
    std::filesystem::create_directories(engine::DataFolder::Get());
    // The temporary stream closes at the end of this statement, so the blocking file exists before
    // the first write is tried.
    std::ofstream(engine::DataFolder::Get() + "/" + AnalyticsLog::FOLDER) << "in the way";
    EXPECT_FALSE(AnalyticsLog::WriteEvent(Sink::Attribution, "a", {}));
    EXPECT_FALSE(AnalyticsLog::WriteEvent(Sink::Attribution, "b", {}));
    EXPECT_EQ(CountContaining("cannot be written"), 1);
}
