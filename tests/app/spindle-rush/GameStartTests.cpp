// spindle-rush as it starts on a data folder: one running game per folder, and what a killed run left.
#include "engine/storage/DataFolderLock.h"
#include "tests/engine/storage/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>

namespace
{
namespace fs = std::filesystem;

class GameStart : public ::testing::Test
{
protected:
    GameStart() { fs::create_directories(data); }
    ~GameStart() override { engine::DataFolderLock::Release(); }

    /// Runs the game headless on the data folder; its exit code, with standard error in `err`.
    int Run(const std::string& args)
    {
        const std::string command = std::string(SPINDLE_RUSH_EXE) + " --headless --data-dir '" + data + "' " + args +
                                    " >/dev/null 2>'" + (temp / "err.txt") + "'";
        const int status = std::system(command.c_str());
        std::ifstream in(temp / "err.txt");
        err.assign(std::istreambuf_iterator<char>(in), {});
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    TempFolder temp;
    const std::string data = temp / "data";
    std::string err;
};
} // namespace

TEST_F(GameStart, ASecondCopyOnTheSameDataFolderSaysSoAndStops)
{
    std::string error;
    ASSERT_TRUE(engine::DataFolderLock::Acquire(data, error)) << error;
    EXPECT_EQ(Run("--frames 1"), 1);
    EXPECT_NE(err.find("another copy of the game is running on the data folder " + data), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(data + "/player-prefs.sqlite3")) << "the second copy touched nothing";
    EXPECT_EQ(Run("--song 1"), 1) << "a song run too";

    engine::DataFolderLock::Release();
    EXPECT_EQ(Run("--frames 1"), 0) << err;
}

TEST_F(GameStart, UnfinishedSavesOfAKilledRunAreClearedAtStart)
{
    std::ofstream(data + "/.SunnyShores_01.mp3.tmp-Ab12Cd") << "half a song";
    std::ofstream(data + "/SunnyShores_01.bin") << "kept";
    EXPECT_EQ(Run("--frames 1"), 0) << err;
    EXPECT_FALSE(fs::exists(data + "/.SunnyShores_01.mp3.tmp-Ab12Cd"));
    EXPECT_TRUE(fs::exists(data + "/SunnyShores_01.bin"));
}
