/*
 * Checks the file helpers that the songs are saved and loaded with: paths inside the writable
 * folder, whole-file replacement, clean-up of temporary files and the refusal of paths that lead
 * outside. The tests work on real files below a temporary folder and often compare the full list
 * of entries, so that a leftover or misplaced file fails them too. One test runs two writer
 * threads against a reader to show that a save swaps the file in one step.
 */
#include "engine/storage/DataFolder.h"
#include "songs/FileUtilities.h"
#include "tests/engine/log/EngineLogCapture.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/support/ProcessStateGuard.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

using Nuvari::Utils::FileUtilities;
namespace fs = std::filesystem;

namespace
{
// The data folder is a subfolder of the temporary one, which leaves room beside it for files that
// count as outside. SetUp only names it: tests that need it to exist before the first save create
// it themselves.
class FileUtilitiesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_data = m_temp / "data";
        engine::DataFolder::Set(m_data);
    }

    static std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }
    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        // A file that cannot be opened reads as "", the same as an empty one.
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Every entry below root, to show that nothing was left or created where it should not be.
    static std::vector<std::string> Tree(const std::string& root)
    {
        std::vector<std::string> entries;
        for (const auto& entry : fs::recursive_directory_iterator(root)) entries.push_back(entry.path().string());
        // The iterator gives entries in no set order, so they are sorted to be comparable with a
        // fixed list.
        std::sort(entries.begin(), entries.end());
        return entries;
    }

    TempFolder m_temp;
    ProcessStateGuard m_state;
    std::string m_data;
};
} // namespace

TEST_F(FileUtilitiesTest, WritablePathsAreFolderSlashRelative)
{
    EXPECT_EQ(FileUtilities::GetWritableFolder(), m_data);
    EXPECT_EQ(FileUtilities::GetWritablePath("song1.bin"), m_data + "/song1.bin");
    EXPECT_EQ(FileUtilities::GetWritablePath("covers/a.png"), m_data + "/covers/a.png");
    ASSERT_TRUE(FileUtilities::CreateDirectory("covers/big"));
    EXPECT_TRUE(fs::is_directory(m_data + "/covers/big"));
}

TEST_F(FileUtilitiesTest, IsFileExistCreatesTheMissingFolderAndAnswersFalse)
{
    // The last argument tells how the path is read: false means relative to the writable folder,
    // true means absolute. An empty path is simply answered with false.
    EXPECT_FALSE(FileUtilities::IsFileExist("", false));
    EXPECT_FALSE(FileUtilities::IsFileExist("new/folder/song1.mp3", false));
    EXPECT_TRUE(fs::is_directory(m_data + "/new/folder"));
    const std::string absolute = m_temp / "elsewhere/song1.mp3";
    EXPECT_FALSE(FileUtilities::IsFileExist(absolute, true));
    EXPECT_TRUE(fs::is_directory(m_temp / "elsewhere"));
    ASSERT_TRUE(FileUtilities::SaveFile(Bytes("x"), absolute, true));
    EXPECT_TRUE(FileUtilities::IsFileExist(absolute, true));
}

TEST_F(FileUtilitiesTest, SaveFileCreatesTheSubFolderReplacesOldContentAndLeavesNoTemporaryFile)
{
    auto path = FileUtilities::SaveFile(Bytes("old content, longer"), "songs/new/song1.bin", false);
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, m_data + "/songs/new/song1.bin");
    // The new content is shorter than the old, so any rest of the old file would show up in the
    // read below.
    EXPECT_EQ(FileUtilities::SaveFile(Bytes("new"), "songs/new/song1.bin", false, true), *path);
    EXPECT_EQ(Read(*path), "new");
    // No bytes is valid content: the save makes an empty file, and loading it succeeds with an
    // empty vector instead of failing.
    EXPECT_EQ(FileUtilities::SaveFile({}, "empty.bin", false), m_data + "/empty.bin");
    EXPECT_EQ(FileUtilities::LoadFile("empty.bin", false), std::vector<std::uint8_t>{});
    EXPECT_EQ(Tree(m_data),
              (std::vector<std::string>{m_data + "/empty.bin", m_data + "/songs", m_data + "/songs/new", *path}));
    EXPECT_FALSE(FileUtilities::SaveFile(Bytes("x"), "", false));
    EXPECT_FALSE(FileUtilities::SaveFileOtherThread(Bytes("x"), ""));
}

TEST_F(FileUtilitiesTest, AReaderNeverSeesAHalfWrittenFile)
{
    // Two payloads of different sizes saved over one file again and again, from worker threads, while
    // this thread reads it: every read must be one payload whole.
    const std::string target = m_data + "/song1.mp3";
    // The payloads differ in both letter and length, so neither a mixture nor a cut-off piece of
    // one can pass as the other.
    const std::string small(10000, 'a'), large(300000, 'b');
    ASSERT_TRUE(FileUtilities::SaveFile(Bytes(small), target, true));
    std::atomic<bool> stop = false;
    auto writer = [&](const std::string& payload) {
        auto bytes = Bytes(payload);
        for (int i = 0; i < 60; ++i) EXPECT_TRUE(FileUtilities::SaveFileOtherThread(bytes, target));
    };
    std::thread first(writer, small), second(writer, large);
    // The joining is done on a third thread, which leaves this one free to read for as long as the
    // writers run.
    std::thread stopper([&] {
        first.join();
        second.join();
        stop = true;
    });
    int reads = 0;
    // The second condition makes sure of at least one read, even if both writers finish before the
    // loop begins.
    while (!stop || reads == 0)
    {
        std::string content = Read(target);
        ASSERT_TRUE(content == small || content == large) << "torn file of " << content.size() << " bytes";
        ++reads;
    }
    stopper.join();
    // After 121 saves (one here and 60 from each writer) the target is the only entry, so no
    // temporary file was left over.
    EXPECT_EQ(Tree(m_data), std::vector<std::string>{target});
}

TEST_F(FileUtilitiesTest, AFailedSaveKeepsTheOldFileAndSaysWhy)
{
    // The target's folder is a file, so the write cannot happen.
    ASSERT_TRUE(FileUtilities::SaveFile(Bytes("x"), "blocker", false));
    const auto underAFile = FileUtilities::SaveFile(Bytes("y"), "blocker/song.bin", false);
    // Only the start of the message is compared, as the reason after the colon comes from the
    // system.
    EXPECT_TRUE(underAFile.ErrorText().starts_with("Cannot create the folder " + m_data + "/blocker: "))
        << underAFile.ErrorText();
    // A folder in the target's place: the rename fails after the temporary file was written.
    fs::create_directories(m_data + "/song1.bin/inside");
    const auto overAFolder = FileUtilities::SaveFile(Bytes("y"), "song1.bin", false);
    EXPECT_EQ(overAFolder.ErrorText(), "Cannot replace " + m_data + "/song1.bin: Is a directory");
    // The listing has no temporary file, so the failed rename cleaned up after itself, and the
    // folder in the target's place kept its content.
    EXPECT_EQ(Tree(m_data),
              (std::vector<std::string>{m_data + "/blocker", m_data + "/song1.bin", m_data + "/song1.bin/inside"}));
    EXPECT_EQ(Read(m_data + "/blocker"), "x");
}

TEST_F(FileUtilitiesTest, StaleTemporaryFilesOfInterruptedSavesAreRemoved)
{
    fs::create_directories(m_data + "/sub");
    // A stale name starts with a dot and ends in ".tmp-" and six letters or digits. The names kept
    // below each miss one part of that: "123" is too short, and "abc12!" has six characters but
    // one is neither letter nor digit.
    const std::vector<std::string> stale = {".SunnyShores_01.mp3.tmp-a1B2c3", ".player.tmp-XyZ789"};
    const std::vector<std::string> kept = {
        "SunnyShores_01.mp3",       ".hidden",         ".song.tmp-123", // too short a suffix
        ".song.tmp-abc12!",         "song.tmp-abc123",                  // not hidden
        "sub/.other.mp3.tmp-abc123"};                                   // only the folder itself is cleared
    for (const std::string& name : stale) std::ofstream(m_data + "/" + name) << "half";
    for (const std::string& name : kept) std::ofstream(m_data + "/" + name) << "keep";
    // The name fits the pattern, but this is a folder, and only files are removed. The count below
    // therefore stays at 2.
    fs::create_directory(m_data + "/.folder.tmp-abc123");

    EXPECT_EQ(FileUtilities::RemoveStaleTempFiles(m_data), 2);
    for (const std::string& name : stale) EXPECT_FALSE(fs::exists(m_data + "/" + name)) << name;
    for (const std::string& name : kept) EXPECT_TRUE(fs::exists(m_data + "/" + name)) << name;
    EXPECT_TRUE(fs::is_directory(m_data + "/.folder.tmp-abc123"));
    EXPECT_EQ(FileUtilities::RemoveStaleTempFiles(m_temp / "missing"), 0);
}

TEST_F(FileUtilitiesTest, LoadGetFilesAndDelete)
{
    EXPECT_FALSE(FileUtilities::LoadFile("", false));
    EXPECT_FALSE(FileUtilities::LoadFile("missing.bin", false));
    ASSERT_TRUE(FileUtilities::SaveFile(Bytes("chart"), "b.bin", false));
    ASSERT_TRUE(FileUtilities::SaveFile(Bytes("audio"), "a.mp3", false));
    ASSERT_TRUE(FileUtilities::CreateDirectory("folder"));
    EXPECT_EQ(FileUtilities::LoadFile(m_data + "/b.bin", true), Bytes("chart"));

    EXPECT_FALSE(FileUtilities::GetFiles("", false));
    EXPECT_FALSE(FileUtilities::GetFiles("missing", false));
    // b.bin was saved first, yet a.mp3 comes first: the list is sorted by name, and the subfolder
    // is left out of it.
    EXPECT_EQ(FileUtilities::GetFiles(m_data, true), (std::vector<std::string>{m_data + "/a.mp3", m_data + "/b.bin"}));
    // An existing folder without files gives an empty list, whereas a missing one, as above, is a
    // failure.
    EXPECT_EQ(FileUtilities::GetFiles("folder", false), std::vector<std::string>{});

    EXPECT_FALSE(FileUtilities::DeleteFile("", false));
    EXPECT_FALSE(FileUtilities::DeleteFile("missing.bin", false));
    EXPECT_TRUE(FileUtilities::DeleteFile("a.mp3", false));
    EXPECT_FALSE(fs::exists(m_data + "/a.mp3"));
}

TEST_F(FileUtilitiesTest, RelativePathsThatLeaveTheWritableFolderAreRefusedAndLogged)
{
    // Created by hand because no save succeeds in this test, and Tree at the end would throw on a
    // missing folder.
    fs::create_directories(m_data);
    std::ofstream(m_temp / "outside.bin") << "keep";
    const std::string outside = m_temp / "outside.bin";
    // One path for each way out: straight up, up from within a subfolder, the parent itself, an
    // absolute path where a relative one is expected, and a NUL byte. The length 3 is needed
    // there, since the string would otherwise end at the NUL.
    const std::string cases[] = {"../outside.bin", "a/../../outside.bin", "..", outside, std::string("a\0b", 3)};
    for (const std::string& path : cases)
    {
        SCOPED_TRACE(path);
        // A new capture for each path, so an error logged for an earlier one cannot satisfy the
        // check below.
        EngineLogCapture log;
        EXPECT_EQ(FileUtilities::GetWritablePath(path), "");
        EXPECT_FALSE(FileUtilities::SaveFile(Bytes("x"), path, false));
        EXPECT_FALSE(FileUtilities::LoadFile(path, false));
        EXPECT_FALSE(FileUtilities::GetFiles(path, false));
        EXPECT_FALSE(FileUtilities::IsFileExist(path, false));
        EXPECT_FALSE(FileUtilities::DeleteFile(path, false));
        EXPECT_FALSE(FileUtilities::CreateDirectory(path));
        EXPECT_TRUE(log.HasError("Refused the path"));
    }
    // Absolute paths are the caller's choice, but a NUL byte would cut them short.
    const std::string withNul = m_data + "/a.bin" + std::string(1, '\0') + "/../../outside.bin";
    // System calls would stop at the NUL and see only the path up to "/a.bin", not the one that
    // was passed, so it is refused even as an absolute path.
    EXPECT_FALSE(FileUtilities::SaveFile(Bytes("x"), withNul, true));
    // The save for other threads takes absolute paths only.
    EXPECT_FALSE(FileUtilities::SaveFileOtherThread(Bytes("x"), "relative.bin"));
    EXPECT_EQ(Read(outside), "keep");
    EXPECT_EQ(Tree(m_data), std::vector<std::string>{});
}

TEST(FileUtilities, SafeFileNamesForSongFiles)
{
    struct Case
    {
        std::string name;
        bool safe;
    };
    // Dots are refused only when "." or ".." is the whole name; inside a longer name, as in "a..b"
    // or "..hidden", they are ordinary characters. A slash is refused wherever it stands.
    const Case cases[] = {
        {"SnowDay_Artist", true},
        {"a..b", true},
        {"..hidden", true},
        {"..", false},
        {".", false},
        {"", false},
        {"dir/name", false},
        {"/etc/passwd", false},
        {"name/..", false},
        {std::string("a\0b", 3), false},
    };
    for (const Case& c : cases)
    {
        const auto safe = FileUtilities::IsSafeFileName(c.name);
        EXPECT_EQ(safe.HasValue(), c.safe) << c.name;
        // A refused name must come with a reason, and an accepted one must have no error text.
        EXPECT_EQ(safe.ErrorText().empty(), c.safe) << c.name;
    }
    // Relative paths, unlike file names, may contain slashes, and a "." step is accepted because
    // it does not leave the folder.
    EXPECT_TRUE(FileUtilities::IsSafeRelativePath("covers/a..png"));
    EXPECT_TRUE(FileUtilities::IsSafeRelativePath("covers/./a.png"));
}
