#include "services/sdk/AnalyticsLog.h"
#include "tests/engine/storage/PrivateMount.h"
#include "tests/services/ServicesTestSupport.h"

#include <filesystem>
#include <sstream>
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

// A log that a kill or a full disk left ending in part of a line is cut back to its last whole line before the
// next one goes on, so no line is glued onto a torn one.
TEST_F(ServicesTest, ALogEndingInATornLineIsCutBackToItsLastWholeLine)
{
    const struct
    {
        const char* name;
        std::string before; // what the log held
        std::size_t kept;   // lines of it that stay
    } cases[] = {
        {"a torn line after whole ones", "{\"a\":1}\n{\"b\":2}\n{\"time\":\"2027-01-0", 2},
        {"only a torn line", std::string(5000, 'x'), 0},
        {"whole lines", "{\"a\":1}\n", 1},
    };
    const std::string path = AnalyticsLog::PathOf(Sink::Engine);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.before;
        ASSERT_TRUE(AnalyticsLog::WriteEvent(Sink::Engine, "after", {}));
        const auto lines = Lines(Sink::Engine); // a line that is not JSON fails here
        ASSERT_EQ(lines.size(), c.kept + 1);
        EXPECT_EQ(lines.back()["name"], "after");
    }
}

// On a disk that fills up, every write that fails leaves the log at its last whole line: the lines that made
// it are all whole, and the file ends with a newline.
TEST(AnalyticsLogOnAFullDisk, AFailedAppendLeavesNoPartOfItsLine)
{
    TempFolder temp;
    ProcessStateGuard state;
    const std::string folder = temp / "data";
    std::filesystem::create_directories(folder);
    const int code = PrivateMount::Run([&] {
        if (!PrivateMount::MountSmall(folder, 64 * 1024)) return PrivateMount::UNSUPPORTED;
        engine::DataFolder::Set(folder);
        int failures = 0;
        for (int i = 0; i < 5000 && failures < 20; ++i)
            if (!AnalyticsLog::WriteEvent(Sink::Engine, "event_" + std::to_string(i),
                                          {{"padding", std::string(static_cast<std::size_t>(i % 97), 'p')}}))
                ++failures;
        if (failures == 0) return 1;
        std::ifstream in(AnalyticsLog::PathOf(Sink::Engine), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        if (text.empty() || text.back() != '\n') return 2;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
            if (nlohmann::json::parse(line, nullptr, false).is_discarded()) return 3;
        return 0;
    });
    if (code == PrivateMount::UNSUPPORTED) GTEST_SKIP() << "no private mounts on this system";
    EXPECT_EQ(code, 0);
}
