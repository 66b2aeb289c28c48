// spindle-rush as it starts on a data folder: one running game per folder, and what a killed run left.
#include "engine/storage/DataFolderLock.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/engine/storage/PrivateMount.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/engine/web/LocalHttpServer.h"
#include "tests/support/ProcessStateGuard.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/wait.h>
#include <thread>

namespace
{
namespace fs = std::filesystem;

class GameStart : public ::testing::Test
{
protected:
    GameStart() { fs::create_directories(data); }

    /// A song's saved result, as the store on the data folder holds it (defaults when there is none).
    struct Record
    {
        bool completed = false;
        int bestScore = 0;
        int stars = 0;
    };
    Record SongRecord(int id) const
    {
        engine::PlayerPrefs::Open(data);
        const std::string text = engine::PlayerPrefs::GetString("SpindleRushData");
        engine::PlayerPrefs::Close();
        Record record;
        const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
        if (!document.is_object() || !document.contains("m_listSongDataSave")) return record;
        for (const auto& song : document["m_listSongDataSave"])
            if (song.value("m_id", 0) == id)
                record = {song.value("m_isCompleted", false), song.value("m_bestScore", 0),
                          song.value("m_starRate", 0)};
        return record;
    }

    /// Runs the game headless on the data folder (after `prefix`, such as strace); its exit code, with
    /// standard error in `err`.
    int Run(const std::string& args, const std::string& prefix = {})
    {
        const std::string command = prefix + std::string(SPINDLE_RUSH_EXE) + " --headless --data-dir '" + data + "' " +
                                    args + " >/dev/null 2>'" + (temp / "err.txt") + "'";
        const int status = std::system(command.c_str());
        std::ifstream in(temp / "err.txt");
        err.assign(std::istreambuf_iterator<char>(in), {});
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    TempFolder temp;
    ProcessStateGuard state; // also lets go of a data folder lock the test took
    const std::string data = temp / "data";
    std::string err;
};
} // namespace

TEST_F(GameStart, ASecondCopyOnTheSameDataFolderSaysSoAndStops)
{
    const auto held = engine::DataFolderLock::Acquire(data);
    ASSERT_TRUE(held) << held.ErrorText();
    EXPECT_EQ(Run("--frames 1"), 1);
    EXPECT_NE(err.find("another copy of the game is running on the data folder " + data), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(data + "/player-prefs.sqlite3")) << "the second copy touched nothing";
    EXPECT_EQ(Run("--song 1"), 1) << "a song run too";

    engine::DataFolderLock::Release();
    EXPECT_EQ(Run("--frames 1"), 0) << err;

    // The lock holds on the folder itself: a copy started after the lock file was removed is refused too.
    const auto heldAgain = engine::DataFolderLock::Acquire(data);
    ASSERT_TRUE(heldAgain) << heldAgain.ErrorText();
    fs::remove(data + "/" + engine::DataFolderLock::FILE_NAME);
    EXPECT_EQ(Run("--frames 1"), 1);
    EXPECT_NE(err.find("another copy of the game is running"), std::string::npos) << err;
}

// A song run whose result cannot reach the disk does not pass for saved: it says so and exits non-zero.
TEST_F(GameStart, ASongRunWhoseResultWasNotSavedSaysSoAndFails)
{
    // A folder where the store's write-ahead log goes: the store cannot be opened for writing.
    fs::create_directories(data + "/player-prefs.sqlite3-wal");
    EXPECT_EQ(Run("--song 1 --autoplay perfect"), 1);
    EXPECT_NE(err.find("not saved"), std::string::npos) << err;
    fs::remove(data + "/player-prefs.sqlite3-wal");

    // A full disk, after a first run that had room.
    const int code = PrivateMount::Run([&] {
        if (!PrivateMount::MountSmall(data, 8 * 1024 * 1024)) return PrivateMount::UNSUPPORTED;
        if (Run("--song 1 --autoplay none") != 0) return 10;
        PrivateMount::Fill(data);
        const int exitCode = Run("--song 1 --autoplay perfect");
        return exitCode == 1 && err.find("not saved") != std::string::npos ? 0 : 20 + exitCode;
    });
    if (code == PrivateMount::UNSUPPORTED) GTEST_SKIP() << "no private mounts on this system";
    EXPECT_EQ(code, 0);
}

TEST_F(GameStart, UnfinishedSavesOfAKilledRunAreClearedAtStart)
{
    std::ofstream(data + "/.SunnyShores_01.mp3.tmp-Ab12Cd") << "half a song";
    std::ofstream(data + "/SunnyShores_01.bin") << "kept";
    EXPECT_EQ(Run("--frames 1"), 0) << err;
    EXPECT_FALSE(fs::exists(data + "/.SunnyShores_01.mp3.tmp-Ab12Cd"));
    EXPECT_TRUE(fs::exists(data + "/SunnyShores_01.bin"));
}

// A healthy server that sends its bytes with pauses, as a slow connection does: the menu's download of a
// song tapped on a fresh install must not count the pauses in frames that run faster than real time.
TEST_F(GameStart, AHeadlessMenuDownloadsFromASlowServerWhole)
{
    const std::string songs = std::string(SPINDLE_SOURCE_DIR) + "/assets/songs/";
    std::ifstream in(songs + "SunnyShores_01.mp3", std::ios::binary);
    const std::string mp3((std::istreambuf_iterator<char>(in)), {});
    LocalHttpServer server;
    server.Routes().Get("/SunnyShores_01.mp3", [&mp3](const httplib::Request&, httplib::Response& res) {
        res.set_content_provider(mp3.size(), "audio/mpeg",
                                 [&mp3](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                     // Eight pieces, a quarter of a second apart.
                                     std::this_thread::sleep_for(std::chrono::milliseconds(250));
                                     const std::size_t piece = std::min(mp3.size() - offset, mp3.size() / 8 + 1);
                                     return sink.write(mp3.data() + offset, piece);
                                 });
    });
    std::ifstream chartIn(songs + "SunnyShores_01.bin", std::ios::binary);
    const std::string chart((std::istreambuf_iterator<char>(chartIn)), {});
    server.Routes().Get("/SunnyShores_01.bin", [&chart](const httplib::Request&, httplib::Response& res) {
        res.set_content(chart, "application/octet-stream");
    });
    server.Start();
    // The first row's disc on the headless 720 x 1280 screen (y from the bottom) asks for its preview.
    const std::string script = temp / "tap-first-disc.txt";
    std::ofstream(script) << "1.0 down 107 689\n1.1 up 107 689\n";
    EXPECT_EQ(Run("--frames 900 --input '" + script + "' --server " + server.Url("")), 0) << err;
    EXPECT_EQ(fs::file_size(data + "/SunnyShores_01.mp3"), mp3.size()) << err;
}

// A kill at any flush of the run's end leaves the song's old result or the whole new one, never a part:
// the three updates of the end (completed, score, stars) land in one write of the store.
TEST_F(GameStart, AKillAtTheEndOfARunKeepsTheOldResultOrTheWholeNewOne)
{
    if (std::system("command -v strace >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace is not installed";
    const std::string song = "--song 1 --autoplay perfect";
    // How many flushes a whole run makes, and the result it saves.
    const std::string counted = temp / "flushes.txt";
    ASSERT_EQ(Run(song, "strace -f -qq -e trace=fsync,fdatasync -o '" + counted + "' "), 0) << err;
    std::ifstream in(counted);
    int flushes = 0;
    for (std::string line; std::getline(in, line);) flushes += line.find("sync(") != std::string::npos ? 1 : 0;
    const Record whole = SongRecord(1);
    ASSERT_TRUE(whole.completed && whole.bestScore > 0 && whole.stars == 3);

    // The last flushes belong to the end of the run; a kill at each of them in turn.
    for (int at = std::max(1, flushes - 12); at <= flushes; ++at)
    {
        SCOPED_TRACE("killed at flush " + std::to_string(at) + " of " + std::to_string(flushes));
        fs::remove_all(data);
        fs::create_directories(data);
        Run(song, "strace -f -qq -o /dev/null -e trace=fsync,fdatasync -e inject=fsync,fdatasync:signal=KILL:when=" +
                      std::to_string(at) + " ");
        const Record left = SongRecord(1);
        const bool old = !left.completed && left.bestScore == 0 && left.stars == 0;
        const bool now = left.completed && left.bestScore == whole.bestScore && left.stars == whole.stars;
        EXPECT_TRUE(old || now) << "completed " << left.completed << ", best " << left.bestScore << ", stars "
                                << left.stars;
    }
}

// `--song` keeps the menu's cache rules: good cached files play with a dead server and are not fetched or
// written again.
TEST_F(GameStart, ASongRunPlaysGoodCachedFilesWithADeadServerAndLeavesThem)
{
    const std::string songs = std::string(SPINDLE_SOURCE_DIR) + "/assets/songs/";
    for (const char* file : {"SunnyShores_01.mp3", "SunnyShores_01.bin"})
        fs::copy_file(songs + file, data + "/" + file);
    const auto written = fs::last_write_time(data + "/SunnyShores_01.mp3");
    // Nothing listens on port 9 of this machine.
    EXPECT_EQ(Run("--song 1 --autoplay perfect --server http://127.0.0.1:9"), 0) << err;
    EXPECT_EQ(fs::last_write_time(data + "/SunnyShores_01.mp3"), written);
    EXPECT_EQ(SongRecord(1).stars, 3);
}
