/*
 * Checks how the data folder is chosen, from the environment or the command line, when it is
 * created, and that one process at a time can hold it. The choice is kept as process-wide state:
 * ApplyCommandLine or Reset changes it, and Get then returns the path and makes the folder. The
 * lock is tested with forked children, since it has to work between processes.
 */
#include "engine/storage/DataFolder.h"
#include "engine/storage/DataFolderLock.h"
#include "tests/engine/ScopedEnv.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/support/ProcessStateGuard.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

using engine::DataFolder;
namespace fs = std::filesystem;

namespace
{
using spindle_test::ScopedEnv;

class DataFolderTest : public ::testing::Test
{
protected:
    TempFolder m_temp;
    ProcessStateGuard m_state;
};
} // namespace

TEST_F(DataFolderTest, DefaultFollowsXdgDataHomeElseHome)
{
    {
        // The trailing slash must not lead to a double slash in the result.
        ScopedEnv xdg("XDG_DATA_HOME", "/data/home/");
        ScopedEnv home("HOME", "/home/player");
        EXPECT_EQ(DataFolder::Default(), "/data/home/spindle-rush");
    }
    {
        // A relative XDG_DATA_HOME is not a valid setting and is ignored.
        ScopedEnv xdg("XDG_DATA_HOME", "relative/share");
        ScopedEnv home("HOME", "/home/player");
        EXPECT_EQ(DataFolder::Default(), "/home/player/.local/share/spindle-rush");
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", "/home/player");
        EXPECT_EQ(DataFolder::Default(), "/home/player/.local/share/spindle-rush");
    }
}

TEST_F(DataFolderTest, GetCreatesTheFolderOnFirstUse)
{
    ScopedEnv xdg("XDG_DATA_HOME", m_temp.Path().c_str());
    // Reset comes after the variable is set, so that Get works out the default from the temporary
    // folder instead of returning an earlier choice.
    DataFolder::Reset();
    const std::string expected = m_temp / "spindle-rush";
    EXPECT_FALSE(std::filesystem::exists(expected));
    EXPECT_EQ(DataFolder::Get(), expected);
    EXPECT_TRUE(std::filesystem::is_directory(expected));
}

TEST_F(DataFolderTest, CommandLineOptionOverridesTheDefault)
{
    const std::string dir = m_temp / "custom/";
    // The option is found behind other arguments, and the trailing slash of its value is dropped:
    // "custom/" comes back as "custom".
    const char* separate[] = {"spindle-rush", "--headless", "--data-dir", dir.c_str()};
    EXPECT_TRUE(DataFolder::ApplyCommandLine(4, separate));
    EXPECT_EQ(DataFolder::Get(), m_temp / "custom");
    EXPECT_TRUE(std::filesystem::is_directory(m_temp / "custom"));

    const std::string joined = "--data-dir=" + (m_temp / "other");
    // The array stores a bare pointer into joined, so that string has to outlive the call.
    const char* withEquals[] = {"spindle-rush", joined.c_str()};
    EXPECT_TRUE(DataFolder::ApplyCommandLine(2, withEquals));
    EXPECT_EQ(DataFolder::Get(), m_temp / "other");

    // A relative folder is taken from the working directory at start, so later changes of it do not matter.
    const char* relative[] = {"spindle-rush", "--data-dir", "saves"};
    EXPECT_TRUE(DataFolder::ApplyCommandLine(3, relative));
    EXPECT_EQ(DataFolder::Get(), (std::filesystem::current_path() / "saves").string());
    // This folder was made in the working directory, outside m_temp, so it has to be removed by
    // hand.
    std::filesystem::remove(std::filesystem::current_path() / "saves");

    std::string error;
    const char* missing[] = {"spindle-rush", "--data-dir"};
    EXPECT_FALSE(DataFolder::ApplyCommandLine(2, missing, &error));
    EXPECT_EQ(error, "--data-dir needs a folder");
    const char* none[] = {"spindle-rush", "--headless"};
    // A command line without the option is valid; just the option without its value is an error.
    EXPECT_TRUE(DataFolder::ApplyCommandLine(2, none));
}

TEST_F(DataFolderTest, OneRunningGameHoldsTheDataFolder)
{
    const std::string folder = m_temp / "data";
    fs::create_directories(folder);
    std::string error;
    ASSERT_TRUE(engine::DataFolderLock::Acquire(folder, error)) << error;
    // Another process on the same folder is refused with a message that names it; one on its own folder is not.
    auto tryInChild = [](const std::string& dir) {
        // The exit code carries the result: 0 when the lock was taken, 1 when it was refused with
        // a message naming the folder, 2 when the message lacks it. A child that did not exit
        // normally gives -1.
        const pid_t child = fork();
        if (child == 0)
        {
            std::string message;
            const bool taken = engine::DataFolderLock::Acquire(dir, message);
            // _exit skips destructors and exit handlers, so the child cannot delete the temporary
            // folder that the parent still uses.
            _exit(taken ? 0 : message.find(dir) != std::string::npos ? 1 : 2);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    EXPECT_EQ(tryInChild(folder), 1);
    fs::create_directories(m_temp / "other");
    // The child starts as a copy of a process that holds a lock, and must still be able to take a
    // different folder.
    EXPECT_EQ(tryInChild(m_temp / "other"), 0);
    engine::DataFolderLock::Release();
    EXPECT_EQ(tryInChild(folder), 0) << "a game that ended frees the folder";
}
