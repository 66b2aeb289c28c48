#include "engine/storage/DataFolder.h"
#include "engine/storage/DataFolderLock.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/engine/ScopedEnv.h"
#include "tests/engine/log/EngineLogCapture.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/support/ProcessStateGuard.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <sys/file.h>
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

/// Another process taking the lock of dir: 0 when it got it, 1 when it was refused with a message naming dir.
int TryInChild(const std::string& dir)
{
    const pid_t child = fork();
    if (child == 0)
    {
        const auto taken = engine::DataFolderLock::Acquire(dir);
        _exit(taken ? 0 : taken.ErrorText().find(dir) != std::string::npos ? 1 : 2);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// Another process holding an advisory lock on the file at path until it goes.
class LockHolder
{
public:
    explicit LockHolder(const std::string& path)
    {
        int ready[2];
        if (pipe(ready) != 0 || pipe(m_release) != 0) return;
        m_child = fork();
        if (m_child == 0)
        {
            const int fd = open(path.c_str(), O_RDWR | O_CREAT, 0644);
            const char ok = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0 ? 1 : 0;
            if (write(ready[1], &ok, 1) != 1) _exit(1);
            // Holds on until the parent closes its end.
            close(m_release[1]);
            char done = 0;
            static_cast<void>(read(m_release[0], &done, 1));
            _exit(0);
        }
        close(ready[1]);
        close(m_release[0]);
        m_release[0] = -1;
        char ok = 0;
        m_holding = read(ready[0], &ok, 1) == 1 && ok == 1;
        close(ready[0]);
    }
    ~LockHolder()
    {
        if (m_release[1] >= 0) close(m_release[1]);
        if (m_child > 0) waitpid(m_child, nullptr, 0);
    }
    bool Holding() const { return m_holding; }

private:
    int m_release[2] = {-1, -1};
    pid_t m_child = -1;
    bool m_holding = false;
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
    const char* separate[] = {"spindle-rush", "--headless", "--data-dir", dir.c_str()};
    EXPECT_TRUE(DataFolder::ApplyCommandLine(4, separate));
    EXPECT_EQ(DataFolder::Get(), m_temp / "custom");
    EXPECT_TRUE(std::filesystem::is_directory(m_temp / "custom"));

    const std::string joined = "--data-dir=" + (m_temp / "other");
    const char* withEquals[] = {"spindle-rush", joined.c_str()};
    EXPECT_TRUE(DataFolder::ApplyCommandLine(2, withEquals));
    EXPECT_EQ(DataFolder::Get(), m_temp / "other");

    // A relative folder is taken from the working directory at start, so later changes of it do not matter.
    const char* relative[] = {"spindle-rush", "--data-dir", "saves"};
    EXPECT_TRUE(DataFolder::ApplyCommandLine(3, relative));
    EXPECT_EQ(DataFolder::Get(), (std::filesystem::current_path() / "saves").string());
    std::filesystem::remove(std::filesystem::current_path() / "saves");

    const char* missing[] = {"spindle-rush", "--data-dir"};
    EXPECT_EQ(DataFolder::ApplyCommandLine(2, missing).ErrorText(), "--data-dir needs a folder");
    const char* none[] = {"spindle-rush", "--headless"};
    EXPECT_TRUE(DataFolder::ApplyCommandLine(2, none));
}

TEST_F(DataFolderTest, OneRunningGameHoldsTheDataFolder)
{
    const std::string folder = m_temp / "data";
    fs::create_directories(folder);
    const auto held = engine::DataFolderLock::Acquire(folder);
    ASSERT_TRUE(held) << held.ErrorText();
    // Another process on the same folder is refused with a message that names it; one on its own folder is not.
    EXPECT_EQ(TryInChild(folder), 1);
    fs::create_directories(m_temp / "other");
    EXPECT_EQ(TryInChild(m_temp / "other"), 0);
    engine::DataFolderLock::Release();
    EXPECT_EQ(TryInChild(folder), 0) << "a game that ended frees the folder";
}

// The lock holds on the folder itself, not only on its lock file: removing the file lets no second copy in,
// and the running copy finds out before it writes again when its folder or its lock file is another's.
TEST_F(DataFolderTest, TheLockHoldsOnTheFolderItselfAndTheGameFindsOutWhenItIsLost)
{
    const std::string folder = m_temp / "data";
    const std::string lockFile = folder + "/" + engine::DataFolderLock::FILE_NAME;
    fs::create_directories(folder);
    const auto held = engine::DataFolderLock::Acquire(folder);
    ASSERT_TRUE(held) << held.ErrorText();
    engine::PlayerPrefs::Open(folder);
    ASSERT_TRUE(engine::PlayerPrefs::SetInt("score", 1));

    fs::remove(lockFile);
    EXPECT_EQ(TryInChild(folder), 1) << "a removed lock file let a second copy in";
    // A lock file that went is made again at the next write, which goes through.
    EXPECT_TRUE(engine::PlayerPrefs::SetInt("score", 2));
    EXPECT_TRUE(fs::exists(lockFile));

    // Replaced by one that another process holds: nothing more is written.
    fs::remove(lockFile);
    {
        const LockHolder other(lockFile);
        ASSERT_TRUE(other.Holding());
        EngineLogCapture log;
        EXPECT_FALSE(engine::PlayerPrefs::SetInt("score", 3));
        EXPECT_FALSE(engine::PlayerPrefs::SetInt("score", 4));
        EXPECT_FALSE(engine::PlayerPrefs::DeleteKey("score")) << "nor is anything deleted";
        EXPECT_FALSE(engine::PlayerPrefs::DeleteAll());
        EXPECT_TRUE(log.HasError("is no longer this game's alone"));
    }
    engine::PlayerPrefs::Close();
    engine::DataFolderLock::Release();
    engine::PlayerPrefs::Open(folder);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("score"), 2);
    engine::PlayerPrefs::Close();

    // A folder moved away and another made in its place: the store's file is not in the folder any more.
    const auto heldAgain = engine::DataFolderLock::Acquire(folder);
    ASSERT_TRUE(heldAgain) << heldAgain.ErrorText();
    engine::PlayerPrefs::Open(folder);
    fs::rename(folder, folder + ".moved");
    fs::create_directories(folder);
    EXPECT_FALSE(engine::PlayerPrefs::SetInt("score", 5));
    engine::PlayerPrefs::Close();
    engine::DataFolderLock::Release();
    engine::PlayerPrefs::Open(folder + ".moved");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("score"), 2);
    engine::PlayerPrefs::Close();
}
