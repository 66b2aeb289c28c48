/*
 * Checks the SQLite-backed settings store from two sides: through its static calls, and by looking
 * at the files it leaves in a temporary folder. The open store is shared state of the process, so
 * tests call Close and then Open on the same folder to prove that a value comes from disk and not
 * from memory. The first tests cover types, limits, copying, deletion and commits. The later ones
 * damage or block the storage and tell apart content that is unusable, which is moved aside, a
 * file that cannot be opened, which stays untouched, and a disk that takes no writes, where
 * changes last for the session only.
 */
#include "engine/storage/PlayerPrefs.h"
#include "tests/engine/log/EngineLogCapture.h"
#include "tests/engine/storage/PrivateMount.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/support/ProcessStateGuard.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

using engine::PlayerPrefs;
namespace fs = std::filesystem;

namespace
{
// The members are public because the case tables below hold lambdas that take a PlayerPrefsTest&.
// Those lambdas sit in classes derived from this one, and C++ does not let a derived class reach
// protected members through a reference to its base.
class PlayerPrefsTest : public ::testing::Test
{
public:
    void SetUp() override { PlayerPrefs::Open(m_folder.Path()); }

    // Gives a plain string, so callers can append a suffix such as "-wal" or ".kept" to name a
    // neighbour of the store.
    std::string StoreFile() const { return m_folder / PlayerPrefs::FILE_NAME; }
    // Files in the folder whose names start with the store's moved-aside prefix.
    std::vector<fs::path> MovedAside() const
    {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(m_folder.Path()))
        {
            std::string name = entry.path().filename().string();
            // SQLite names its side files after the database, so one store that was moved aside
            // can leave up to three matching names. Skipping -wal and -shm makes one moved store
            // count as one.
            if (name.starts_with(std::string(PlayerPrefs::FILE_NAME) + ".corrupt-") && !name.ends_with("-wal") &&
                !name.ends_with("-shm"))
                found.push_back(entry.path());
        }
        return found;
    }
    // Replaces whatever the file held. The stream is a temporary that closes at the end of the
    // statement, so the bytes are in the file before the caller goes on.
    void WriteFile(const std::string& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

    // Builds a sound database at the store's path with a schema of the caller's choice. The path
    // must be free first: sqlite3_open would otherwise open the existing file, and a CREATE TABLE
    // for a table already in it would fail.
    void MakeDatabase(const char* sql)
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(StoreFile().c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }

    // Declared before m_state and therefore destroyed after it, so the folder still exists while
    // the guard's destructor runs.
    TempFolder m_folder;
    ProcessStateGuard m_state;
};

// Reads in binary so that bytes compare exactly. A file that cannot be opened gives an empty
// string, the same as an empty file.
std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
} // namespace

TEST_F(PlayerPrefsTest, ValuesSurviveClosingAndReopening)
{
    // The padding makes this value longer than 50000 bytes, so a limit on length or a cut would
    // show in the comparison.
    const std::string json =
        "{\"m_gem\":1000,\"m_music\":true,\"m_listSongDataSave\":[" + std::string(50000, ' ') + "]}";
    // The length is given because a string built from the bare literal would end at the NUL and
    // hold only "a".
    const std::string withNul("a\0b", 3);
    ASSERT_TRUE(PlayerPrefs::SetString("SpindleRushData", json));
    ASSERT_TRUE(PlayerPrefs::SetString("empty", ""));
    ASSERT_TRUE(PlayerPrefs::SetString("nul", withNul));
    ASSERT_TRUE(PlayerPrefs::SetString("unicode", "Schneeball \xE2\x9D\x84"));
    // The smallest int is written as a subtraction because 2147483648 does not fit an int, so
    // negating that literal would give a wider type.
    ASSERT_TRUE(PlayerPrefs::SetInt("gems", -2147483647 - 1));
    ASSERT_TRUE(PlayerPrefs::SetInt("max", 2147483647));
    ASSERT_TRUE(PlayerPrefs::SetFloat("volume", 0.1f));
    ASSERT_TRUE(PlayerPrefs::SetInt("overwritten", 1));
    ASSERT_TRUE(PlayerPrefs::SetInt("overwritten", 2));

    // Everything below has to come back from the file, since the store that took the values is
    // closed here.
    PlayerPrefs::Close();
    PlayerPrefs::Open(m_folder.Path());

    EXPECT_EQ(PlayerPrefs::GetString("SpindleRushData"), json);
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    // The default differs from the stored value, so an empty string that was taken for a missing
    // key would come back as "default".
    EXPECT_EQ(PlayerPrefs::GetString("empty", "default"), "");
    EXPECT_EQ(PlayerPrefs::GetString("nul"), withNul);
    EXPECT_EQ(PlayerPrefs::GetString("unicode"), "Schneeball \xE2\x9D\x84");
    EXPECT_EQ(PlayerPrefs::GetInt("gems"), -2147483647 - 1);
    EXPECT_EQ(PlayerPrefs::GetInt("max"), 2147483647);
    // Compared exactly: 0.1f has no exact binary form, so a round trip through rounded decimal
    // text could change it.
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetInt("overwritten"), 2);
}

TEST_F(PlayerPrefsTest, MissingKeysAndOtherTypesGiveTheDefault)
{
    // The text looks like a number on purpose. A store that converted between types would answer
    // 12 to GetInt below instead of the default -1.
    ASSERT_TRUE(PlayerPrefs::SetString("text", "12"));
    ASSERT_TRUE(PlayerPrefs::SetInt("number", 12));
    EXPECT_FALSE(PlayerPrefs::HasKey("absent"));
    EXPECT_EQ(PlayerPrefs::GetString("absent", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetInt("absent", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("absent", 0.5f), 0.5f);
    // A value keeps its type: reading it as another type is like reading a missing key.
    EXPECT_EQ(PlayerPrefs::GetInt("text", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("number", "x"), "x");
    EXPECT_EQ(PlayerPrefs::GetFloat("number", 0.25f), 0.25f);
    // Setting another type replaces the value and its type.
    ASSERT_TRUE(PlayerPrefs::SetFloat("text", 1.5f));
    EXPECT_EQ(PlayerPrefs::GetFloat("text"), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("text", "gone"), "gone");
}

TEST_F(PlayerPrefsTest, CopyKeyKeepsTheValueWithItsType)
{
    ASSERT_TRUE(PlayerPrefs::SetInt("SpindleRushData", 42));
    ASSERT_TRUE(PlayerPrefs::SetString("text", std::string("a\0b", 3)));
    EXPECT_TRUE(PlayerPrefs::CopyKey("SpindleRushData", "aside"));
    EXPECT_TRUE(PlayerPrefs::CopyKey("text", "text2"));
    // Copying a missing key fails and must leave the target alone: "aside" still has to read 42 on
    // the next line.
    EXPECT_FALSE(PlayerPrefs::CopyKey("absent", "aside"));
    EXPECT_EQ(PlayerPrefs::GetInt("aside"), 42);
    EXPECT_EQ(PlayerPrefs::GetString("text2"), std::string("a\0b", 3));
    EXPECT_EQ(PlayerPrefs::GetInt("SpindleRushData"), 42);
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAll)
{
    ASSERT_TRUE(PlayerPrefs::SetInt("a", 1));
    ASSERT_TRUE(PlayerPrefs::SetInt("b", 2));
    EXPECT_TRUE(PlayerPrefs::DeleteKey("a"));
    EXPECT_TRUE(PlayerPrefs::DeleteKey("never-set")) << "nothing to delete is no failure";
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));
    EXPECT_TRUE(PlayerPrefs::DeleteAll());
    // Reopening shows that the deletion reached the file and not only the values held by the
    // running store.
    PlayerPrefs::Close();
    PlayerPrefs::Open(m_folder.Path());
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, EveryWriteIsCommittedInWalModeBeforeItReturns)
{
    ASSERT_TRUE(PlayerPrefs::SetString("SpindleRushData", "{\"m_gem\":5}"));
    // A second connection, as after a crash of this process: the value is there without Save.
    sqlite3* db = nullptr;
    // The store stays open while this separate connection reads. SQLite shows a connection only
    // what others have committed, so finding the value proves that SetString had committed it.
    ASSERT_EQ(sqlite3_open_v2(StoreFile().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
    // The text from sqlite3_column_text lives only as long as its row, so the comparison comes
    // first. Statements must be finalized before sqlite3_close, which refuses to close a
    // connection that still has one.
    sqlite3_finalize(statement);
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'SpindleRushData'", -1, &statement, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "{\"m_gem\":5}");
    sqlite3_finalize(statement);
    sqlite3_close(db);
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(PlayerPrefs::GetString("SpindleRushData"), "{\"m_gem\":5}");
}

TEST_F(PlayerPrefsTest, DamagedStoreIsMovedAsideAndReplacedByAFreshOne)
{
    struct Case
    {
        const char* name;
        std::function<void(PlayerPrefsTest&)> damage;
    };
    // Each entry leaves an unusable file at the store's path. The loop has closed the store and
    // removed the file before it calls damage, so an entry starts from nothing.
    const Case cases[] = {
        {"garbage bytes", [](PlayerPrefsTest& t) { t.WriteFile(t.StoreFile(), std::string(5000, 'x')); }},
        {"truncated database",
         [](PlayerPrefsTest& t) {
             PlayerPrefs::Open(t.m_folder.Path());
             // 500 values of 200 bytes make at least 100000 bytes, so cutting the file in half
             // removes pages that hold data.
             for (int i = 0; i < 500; ++i)
                 ASSERT_TRUE(PlayerPrefs::SetString("key" + std::to_string(i), std::string(200, 'v')));
             // Save and Close come before the file is measured and cut, because rows still waiting
             // in the write-ahead log would not be part of its size.
             ASSERT_TRUE(PlayerPrefs::Save());
             PlayerPrefs::Close();
             fs::resize_file(t.StoreFile(), fs::file_size(t.StoreFile()) / 2);
         }},
        // Sound databases that are not ours: every write would fail on them.
        {"a table of the same name with other columns",
         [](PlayerPrefsTest& t) {
             t.MakeDatabase("CREATE TABLE prefs (name TEXT, v); INSERT INTO prefs VALUES ('a', 1)");
         }},
        {"a table of another name",
         [](PlayerPrefsTest& t) { t.MakeDatabase("CREATE TABLE scores (id INTEGER, points INTEGER)"); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The store must be closed before its file is removed, or the open connection would keep
        // using a file that no longer has a name.
        PlayerPrefs::Close();
        fs::remove_all(StoreFile());
        // Clears what the case before moved aside, so the count of one below belongs to this case
        // alone.
        for (const auto& old : MovedAside()) fs::remove_all(old);
        c.damage(*this);
        // Taken before Open, which moves the file away; the moved copy must match these bytes.
        const std::string damagedBytes = ReadAll(StoreFile());

        EngineLogCapture log;
        PlayerPrefs::Open(m_folder.Path());
        // The first Open must give a store that takes writes, and the second must find it sound.
        // Had the second moved the fresh store aside as well, MovedAside would return two files.
        ASSERT_TRUE(PlayerPrefs::SetInt("fresh", 3));
        PlayerPrefs::Close();
        PlayerPrefs::Open(m_folder.Path());
        EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 3);

        auto aside = MovedAside();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadAll(aside[0]), damagedBytes);
        EXPECT_TRUE(log.HasError("moved it to " + aside[0].string()));
    }
}

// Failures that say nothing about the file itself (no descriptors left, a folder where SQLite wants its
// log, a folder in the store's place): the store is left exactly as it is and read again next time.
TEST_F(PlayerPrefsTest, AStoreThatCannotBeOpenedIsLeftAsItIsAndReadAgainNextTime)
{
    struct Case
    {
        const char* name;
        std::function<void(PlayerPrefsTest&)> block;   // before the store opens
        std::function<void(PlayerPrefsTest&)> unblock; // before it opens again
    };
    // Descriptors are used up below a lowered limit, so filling them takes a few hundred at most.
    rlimit limit{};
    // The original limit is kept here so that the first case can put it back.
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    // Shared by the two lambdas of the first case: block fills it and unblock closes what it
    // holds.
    std::vector<int> held;
    const Case cases[] = {
        {"no file descriptors left",
         [&](PlayerPrefsTest&) {
             rlimit lowered = limit;
             // The limit is only ever lowered: 1024 becomes 256, while a limit of 100 stays at
             // 100.
             lowered.rlim_cur = std::min<rlim_t>(limit.rlim_cur, 256);
             setrlimit(RLIMIT_NOFILE, &lowered);
             // Duplicates descriptor 0 until the limit makes dup return -1, which leaves none for
             // SQLite to open the store with.
             for (int fd = dup(0); fd >= 0; fd = dup(0)) held.push_back(fd);
         },
         [&](PlayerPrefsTest&) {
             for (int fd : held) close(fd);
             held.clear();
             setrlimit(RLIMIT_NOFILE, &limit);
         }},
        {"a folder named as its write-ahead log",
         [](PlayerPrefsTest& t) { fs::create_directory(t.StoreFile() + "-wal"); },
         [](PlayerPrefsTest& t) { fs::remove(t.StoreFile() + "-wal"); }},
        {"a folder in its place",
         [](PlayerPrefsTest& t) {
             // The real store waits under a name without the ".corrupt-" prefix, so MovedAside
             // does not count it.
             fs::rename(t.StoreFile(), t.StoreFile() + ".kept");
             fs::create_directory(t.StoreFile());
         },
         [](PlayerPrefsTest& t) {
             // The folder has to go before the store can be renamed back. fs::remove takes only an
             // empty folder, so it throws if anything was created inside.
             fs::remove(t.StoreFile());
             fs::rename(t.StoreFile() + ".kept", t.StoreFile());
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        PlayerPrefs::Open(m_folder.Path());
        ASSERT_TRUE(PlayerPrefs::SetString("SpindleRushData", "{\"m_gem\":405}"));
        PlayerPrefs::Close();
        // Read after Close, so these are the settled bytes that the blocked session must not
        // change.
        const std::string bytes = ReadAll(StoreFile());

        EngineLogCapture log;
        c.block(*this);
        PlayerPrefs::Open(m_folder.Path());
        // The outcome is stored and checked only after unblock. A failing ASSERT here would leave
        // the test with the block in place, for instance with no descriptors for the tests that
        // follow.
        const engine::Result<void> saved = PlayerPrefs::SetString("SpindleRushData", "{\"m_gem\":425}");
        // Asked before Close, because it concerns the session that is running without its file.
        const bool persistent = PlayerPrefs::IsPersistent();
        PlayerPrefs::Close();
        c.unblock(*this);

        EXPECT_FALSE(saved);
        EXPECT_NE(saved.ErrorText().find("cannot be written"), std::string::npos) << saved.ErrorText();
        EXPECT_FALSE(persistent);
        EXPECT_TRUE(MovedAside().empty());
        // The word belongs to stores that are moved aside; a store that merely failed to open must
        // not be reported that way.
        EXPECT_FALSE(log.HasError("damaged"));
        EXPECT_TRUE(log.HasError("kept in memory only"));
        // Compared inside EXPECT_TRUE so that a failure prints the short message and not two
        // binary files.
        EXPECT_TRUE(ReadAll(StoreFile()) == bytes) << "the store's bytes changed";
        PlayerPrefs::Open(m_folder.Path());
        // The 425 set while blocked lived in memory only, so the value from before, 405, is back.
        EXPECT_EQ(PlayerPrefs::GetString("SpindleRushData"), "{\"m_gem\":405}");
        EXPECT_TRUE(PlayerPrefs::IsPersistent());
        PlayerPrefs::Close();
    }
}

TEST_F(PlayerPrefsTest, StoreThatCannotBeCreatedWorksInMemoryAndSaysSo)
{
    // A regular file where the folder should be: nothing can be created below it.
    WriteFile(m_folder / "not-a-folder", "x");
    EngineLogCapture log;
    PlayerPrefs::Open(m_folder / "not-a-folder");
    EXPECT_FALSE(PlayerPrefs::SetInt("gems", 10)) << "the value does not reach the disk";
    // The setter reported failure, yet the session sees its own value: false means "not on disk",
    // not "ignored".
    EXPECT_EQ(PlayerPrefs::GetInt("gems"), 10);
    const engine::Result<void> deleted = PlayerPrefs::DeleteKey("gems");
    EXPECT_EQ(deleted.ErrorText(), "the settings store " + (m_folder / "not-a-folder") + "/" + PlayerPrefs::FILE_NAME +
                                       " cannot be written, so the deletion lasts only until the game closes");
    EXPECT_FALSE(PlayerPrefs::HasKey("gems")) << "the session goes on without it";
    EXPECT_FALSE(PlayerPrefs::DeleteAll()) << "nor does a deletion of everything";
    EXPECT_TRUE(PlayerPrefs::Save()) << "a store in memory has no log to fold";
    EXPECT_TRUE(log.HasError("kept in memory only"));
    EXPECT_EQ(ReadAll(m_folder / "not-a-folder"), "x");
}

// A disk that cannot take writes: the store is read as it stands, and writes say they did not reach it.
TEST_F(PlayerPrefsTest, AStoreOnAReadOnlyOrFullDiskIsReadAndWritesReportFailure)
{
    struct Case
    {
        const char* name;
        // Returns false when the system does not allow the mount, which skips the test instead of
        // failing it.
        std::function<bool(const std::string& folder)> breakDisk;
        // A new file system hides what the folder held, so the small one must be mounted before
        // the store is written. The read-only bind mount shows the same files and can come
        // afterwards.
        bool mountFirst;
    };
    // Fill returns nothing, so the comma expression supplies the true that breakDisk has to
    // return.
    const Case cases[] = {
        {"read-only folder", [](const std::string& folder) { return PrivateMount::MakeReadOnly(folder); }, false},
        {"full disk", [](const std::string& folder) { return PrivateMount::Fill(folder), true; }, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Run forks, and an SQLite connection must not be carried into a child process, so the
        // store is closed first.
        PlayerPrefs::Close();
        const std::string folder = m_folder / c.name;
        fs::create_directories(folder);
        // The check runs in a child process, where a failed expectation would not reach this test,
        // so each step reports through an exit code of its own: 5 the first write failed, 1 the
        // old value was not read, 2 a write claimed success, 3 the session lost its change, 4 the
        // change outlived the session.
        const int code = PrivateMount::Run([&] {
            if (c.mountFirst && !PrivateMount::MountSmall(folder, 256 * 1024)) return PrivateMount::UNSUPPORTED;
            PlayerPrefs::Open(folder);
            if (!PlayerPrefs::SetString("SpindleRushData", "{\"m_gem\":405}")) return 5;
            PlayerPrefs::Close();
            // The disk is broken only after Close, so the store with 405 is complete on it by
            // then.
            if (!c.breakDisk(folder)) return PrivateMount::UNSUPPORTED;
            EngineLogCapture log;
            PlayerPrefs::Open(folder);
            if (PlayerPrefs::GetString("SpindleRushData") != "{\"m_gem\":405}") return 1;
            if (PlayerPrefs::SetString("SpindleRushData", "{\"m_gem\":425}")) return 2;
            // The session goes on with what it changed.
            if (PlayerPrefs::GetString("SpindleRushData") != "{\"m_gem\":425}") return 3;
            PlayerPrefs::Close();
            PlayerPrefs::Open(folder);
            if (PlayerPrefs::GetString("SpindleRushData") != "{\"m_gem\":405}") return 4;
            return 0;
        });
        // Skipping returns from the whole test, so the remaining cases are not tried either. The
        // code 77 cannot be mistaken for one of the check's own results, 0 to 5.
        if (code == PrivateMount::UNSUPPORTED) GTEST_SKIP() << "no private mounts on this system";
        EXPECT_EQ(code, 0);
    }
}
