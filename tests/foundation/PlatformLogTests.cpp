/*
 * Checks where the log file is placed, which levels get through, how the engine's lines join it,
 * and how an unwritable or oversized file is handled. The log belongs to the whole process, so
 * each test first points it at a place of its own, then writes a few lines and reads back the file
 * or the sink. The fixture puts the earlier path back afterwards. The file is touched at the first
 * line written, not when its path is set, so any preparation on disk has to come before that line.
 */
#include "engine/log/EngineLog.h"
#include "engine/storage/DataFolder.h"
#include "foundation/PlatformLog.h"
#include "tests/engine/ScopedEnv.h"
#include "tests/foundation/PlatformLogCapture.h"
#include "tests/support/ProcessStateGuard.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

// A file that can't be opened gives an empty string, so a missing log shows up as text not found.
std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class PlatformLogTest : public ::testing::Test
{
protected:
    PlatformLogTest()
    {
        // Process id and test name keep runs side by side apart. The folder is only named and
        // emptied here; a test that needs it on disk beforehand creates it.
        folder = fs::temp_directory_path() / ("platform-log-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        previous = PlatformLog::FilePath();
    }
    ~PlatformLogTest() override
    {
        // The suite's own log file; the guard leaves the file alone, since reading the default would
        // create the player's data folder.
        PlatformLog::SetFilePath(previous);
        fs::remove_all(folder);
    }
    fs::path folder;
    std::string previous;
    // Built before the constructor's body changes anything, and destroyed after the destructor's
    // body has set the path back.
    ProcessStateGuard state;
};

TEST_F(PlatformLogTest, FileInTheDataFolderIsMadeOnTheFirstLineAndKeepsLevels)
{
    engine::DataFolder::Set(folder.string());
    // An empty path selects the default place, which here lies under the data folder just set.
    PlatformLog::SetFilePath({});
    const fs::path file = folder / "logs" / "spindle-rush.log";
    EXPECT_EQ(PlatformLog::FilePath(), file.string());
    EXPECT_FALSE(fs::exists(file));

    PlatformLog::Info("song loaded");
    PlatformLog::Warning("slow frame");
    PlatformLog::Error("chart missing");
    const std::string text = ReadAll(file);
    EXPECT_NE(text.find("[info] song loaded\n"), std::string::npos);
    EXPECT_NE(text.find("[warning] slow frame\n"), std::string::npos);
    EXPECT_NE(text.find("[error] chart missing\n"), std::string::npos);
}

TEST_F(PlatformLogTest, WithoutAChosenDataFolderTheLogGoesWhereTheDesktopKeepsState)
{
    // The two variables name different folders, so the place of the file tells which one decided:
    // the log goes to the state folder and leaves nothing under the data folder.
    const spindle_test::ScopedEnv state("XDG_STATE_HOME", (folder / "state").c_str());
    const spindle_test::ScopedEnv data("XDG_DATA_HOME", (folder / "data").c_str());
    engine::DataFolder::Reset();
    PlatformLog::SetFilePath({});
    EXPECT_EQ(PlatformLog::FilePath(), (folder / "state" / "spindle-rush" / "spindle-rush.log").string());
    PlatformLog::Info("session");
    EXPECT_NE(ReadAll(folder / "state" / "spindle-rush" / "spindle-rush.log").find("[info] session"),
              std::string::npos);
    EXPECT_FALSE(fs::exists(folder / "data" / "spindle-rush" / "logs"));

    // With no state folder named, the path is built from HOME and ends in .local/state, the
    // default of the XDG base directory specification.
    const spindle_test::ScopedEnv noState("XDG_STATE_HOME", nullptr);
    const spindle_test::ScopedEnv home("HOME", folder.c_str());
    EXPECT_EQ(engine::DataFolder::StateFolder(), (folder / ".local" / "state" / "spindle-rush").string());
}

TEST_F(PlatformLogTest, TheLevelDropsLinesBelowIt)
{
    PlatformLog::SetFilePath((folder / "game.log").string());
    const struct
    {
        engine::LogLevel level;
        const char* kept;
    } cases[] = {
        {engine::LogLevel::Debug, "DIWE"}, // --verbose
        {engine::LogLevel::Info, "IWE"},   // the default
        {engine::LogLevel::Warning, "WE"}, // --quiet
    };
    for (const auto& c : cases)
    {
        std::string seen;
        PlatformLog::SetLevel(c.level);
        PlatformLog::SetSink([&seen](engine::LogLevel, std::string_view line) { seen += line; });
        PlatformLog::Debug("D");
        PlatformLog::Info("I");
        PlatformLog::Warning("W");
        // The E comes through the engine's log instead of the platform log's own Error, so each
        // pass also covers captured lines. The engine's sink is emptied again before the next
        // pass.
        PlatformLog::CaptureEngineLog();
        engine::EngineLog::Error("E");
        engine::EngineLog::SetSink({});
        EXPECT_EQ(seen, c.kept);
    }
    // The file got the debug line only while the level let it through.
    const std::string text = ReadAll(folder / "game.log");
    EXPECT_NE(text.find("[debug] D"), std::string::npos);
    // The first and the last match are at the same place, so the line is in the file once: the
    // Info and Warning passes added no second one.
    EXPECT_EQ(text.find("[debug] D"), text.rfind("[debug] D"));
}

TEST_F(PlatformLogTest, EngineLinesJoinTheSameLog)
{
    PlatformLog::SetFilePath((folder / "game.log").string());
    PlatformLog::CaptureEngineLog();
    engine::EngineLog::Warning("scene \"X\" is not registered");
    // The engine's level carries over as the tag of the line.
    EXPECT_NE(ReadAll(folder / "game.log").find("[warning] scene \"X\" is not registered"), std::string::npos);
}

TEST_F(PlatformLogTest, UnwritableFileLeavesTheOtherOutputsWorking)
{
    fs::create_directories(folder);
    const fs::path blocked = folder / "blocked";
    // A regular file can't act as a folder, so opening a log beneath it fails whatever permissions
    // the user has.
    std::ofstream(blocked) << "a file where the log folder should be";
    PlatformLog::SetFilePath((blocked / "game.log").string());
    PlatformLogCapture log;
    PlatformLog::Error("still reported");
    PlatformLog::Error("and again");
    // The first failure must not silence the second line either.
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(PlatformLogTest, LargeOldFileIsMovedAsideAtTheFirstLine)
{
    fs::create_directories(folder);
    const fs::path file = folder / "game.log";
    {
        std::ofstream out(file);
        // One byte above the limit, so the file counts as too large whether or not the limit
        // itself does.
        out << std::string(static_cast<std::size_t>(PlatformLog::ROTATE_BYTES) + 1, 'x');
    }
    PlatformLog::SetFilePath(file.string());
    PlatformLog::Info("fresh start");
    EXPECT_TRUE(fs::exists(folder / "game.log.1"));
    // Appending to the old file would leave it larger than ROTATE_BYTES; a size under 100 bytes
    // shows that a new file was begun.
    EXPECT_LT(fs::file_size(file), 100u);
}
} // namespace
