/*
 * Checks that a store of songs and their scores survives removal, reloading and damaged data. The
 * fixture opens PlayerPrefs on a fresh temporary folder, which also holds the song files. Progress
 * is looked up by the song's text key and files by its id, which is why a song can get a new id
 * and still find its old scores. Assertions after a new Load() test what was stored, not what an
 * object remembers.
 */
#include "engine/storage/PlayerPrefs.h"
#include "mymusic/MyMusicStore.h"
#include "mymusic/SongImport.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/support/ProcessStateGuard.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace
{

namespace fs = std::filesystem;
using mymusic::MyMusicStore;

class MyMusicStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(m_folder.Path().empty());
        engine::PlayerPrefs::Open(m_dir.string());
    }

    // A folder of its own, so test processes of other checkouts running at once never share it.
    TempFolder m_folder;
    // Built from m_folder, so it must stay declared after it: members are initialised in
    // declaration order.
    fs::path m_dir = m_folder.Path();
    ProcessStateGuard m_guard;
};

TEST_F(MyMusicStoreTest, ARemovedSongAddedAgainFindsItsScoresAndGetsANewId)
{
    MyMusicStore store = MyMusicStore::Load();
    const auto first = store.Add("aa11", "Tide", "Ana");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->id, MyMusicStore::FIRST_ID);
    ASSERT_TRUE(store.RecordRun("aa11", 300, 2));
    std::ofstream(m_dir / (first->FileName() + ".mp3")) << "audio";
    std::ofstream(m_dir / (first->FileName() + ".bin")) << "chart";
    ASSERT_TRUE(mymusic::RemoveSong(first->id, m_dir.string(), store));
    EXPECT_FALSE(fs::exists(m_dir / (first->FileName() + ".mp3")));
    EXPECT_FALSE(fs::exists(m_dir / (first->FileName() + ".bin")));

    MyMusicStore reloaded = MyMusicStore::Load();
    EXPECT_TRUE(reloaded.Songs().empty());
    const auto again = reloaded.Add("aa11", "Tide", "Ana");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->id, MyMusicStore::FIRST_ID + 1); // an id is never given twice
    EXPECT_EQ(reloaded.ProgressOf("aa11").bestScore, 300);
    // A weaker run keeps the best score and stars, and is the last score.
    ASSERT_TRUE(reloaded.RecordRun("aa11", 100, 1));
    // Read through a fresh Load(), so the values come from storage and not from the object that
    // recorded the run.
    const mymusic::ImportedProgress progress = MyMusicStore::Load().ProgressOf("aa11");
    EXPECT_EQ(progress.score, 100);
    EXPECT_EQ(progress.bestScore, 300);
    EXPECT_EQ(progress.starRate, 2);
}

TEST_F(MyMusicStoreTest, AnUnreadableStoreStartsEmptyAndLeavesTheProgressDocumentAlone)
{
    ASSERT_TRUE(engine::PlayerPrefs::SetString("SpindleRushData", "{\"m_gem\":5}"));
    ASSERT_TRUE(engine::PlayerPrefs::SetString(MyMusicStore::KEY_SAVE, "{not json"));
    MyMusicStore store = MyMusicStore::Load();
    EXPECT_TRUE(store.Songs().empty());
    ASSERT_TRUE(store.Add("bb22", "Song", "Artist"));
    // Compared after a Load() and an Add(), so neither reading the bad text nor adding to the
    // empty store may change the other key.
    EXPECT_EQ(engine::PlayerPrefs::GetString("SpindleRushData"), "{\"m_gem\":5}");
}

} // namespace
