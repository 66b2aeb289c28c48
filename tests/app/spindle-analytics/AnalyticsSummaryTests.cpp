/*
 * Writes analytics through the real log into a temporary data folder, then reads the folder back
 * as a summary and checks both the counts and the printed text. The log finds its files through
 * the process-wide data folder, while the summary is given a path, so the folder can be reset
 * between the two.
 */
#include "app/spindle-analytics/AnalyticsSummary.h"
#include "engine/storage/DataFolder.h"
#include "services/sdk/AnalyticsLog.h"
#include "tests/engine/storage/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>

using sdk::AnalyticsLog;
using sdk::Sink;

TEST(AnalyticsSummary, CountsEventsPerSinkOverRotatedLogsAndKeepsTheLastPropertyValue)
{
    TempFolder temp;
    engine::DataFolder::Set(temp / "data");
    // A limit this small makes a handful of lines enough to rotate a log.
    AnalyticsLog::SetRotateBytes(400);
    for (int i = 0; i < 4; ++i)
    {
        AnalyticsLog::WriteEvent(Sink::Engine, "fullads_click", {});
        AnalyticsLog::WriteEvent(Sink::Sdk, "fullads_click", {});
        AnalyticsLog::WriteProperty("fullads_click", std::to_string(i + 1));
    }
    AnalyticsLog::WriteEvent(Sink::Attribution, "af_open_session", {{"af_count", std::string("1")}});
    AnalyticsLog::SetRotateBytes(AnalyticsLog::DEFAULT_ROTATE_BYTES);
    // A line broken off in the middle is counted as unreadable and does not spoil the valid event
    // before it.
    std::ofstream(AnalyticsLog::PathOf(Sink::Attribution), std::ios::app) << "{\"cut short\n";
    const std::string folder = engine::DataFolder::Get();
    engine::DataFolder::Reset();

    const AnalyticsSummary summary = AnalyticsSummary::Read(folder);
    ASSERT_EQ(summary.events.count("fullads_click"), 1u);
    // The SDK log rotated; its older file still counts, its oldest lines beyond it are gone.
    EXPECT_EQ(summary.events.at("fullads_click").engine, 4);
    EXPECT_GE(summary.events.at("fullads_click").sdk, 2);
    EXPECT_EQ(summary.events.at("fullads_click").attribution, 0);
    EXPECT_EQ(summary.events.at("af_open_session").attribution, 1);
    // The property shares its name with an event, yet the two are kept apart; the values written
    // were 1 to 4, and the last one stays.
    EXPECT_EQ(summary.properties.at("fullads_click"), "4");
    EXPECT_EQ(summary.unreadable, 1);

    const std::string text = summary.Text();
    EXPECT_NE(text.find("  af_open_session         0       0       1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  fullads_click = 4\n"), std::string::npos) << text;
    EXPECT_NE(text.find("1 lines could not be read."), std::string::npos) << text;
}

TEST(AnalyticsSummary, AnEmptyFolderSaysSo)
{
    TempFolder temp;
    EXPECT_EQ(AnalyticsSummary::Read(temp.Path()).Text(), "No analytics events yet.\nNo user properties yet.\n");
}
