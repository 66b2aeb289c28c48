/*
 * Checks how the player's progress is created, merged with the catalogue, saved and recovered when
 * its stored text is damaged. A test makes the catalogue, and the backgrounds if it needs them,
 * before the store, because loading the store builds its records from them. Results are mostly
 * read back from the settings entry "SpindleRushData" and parsed anew, so a change made only in
 * memory does not pass. A restart is played by EndLaunch, which destroys the objects and reopens
 * the same settings, followed by a new catalogue and store.
 */
#include "songs/BackgroundData.h"
#include "songs/UserDataJson.h"
#include "songs/UserDataManager.h"
#include "tests/songs/SongsTestSupport.h"

#include <fstream>

using engine::PlayerPrefs;

namespace
{
class UserDataManagerTest : public SongsTest
{
protected:
    // Keeps the order and any duplicates, so one comparison checks which records exist and where
    // they stand.
    static std::vector<int> SavedIds(const UserData& data)
    {
        std::vector<int> ids;
        for (const SongDataSave& song : data.m_listSongDataSave) ids.push_back(song.m_id);
        return ids;
    }
    // Parses the stored text and also fails the calling test if the reader reports any problem, so
    // it suits only documents the store itself has written.
    static UserData StoredDocument()
    {
        UserDataJson::ReadResult read = UserDataJson::Read(PlayerPrefs::GetString("SpindleRushData"));
        // front() is evaluated only when the check fails, that is, when there is at least one
        // problem to show.
        EXPECT_TRUE(read.problems.empty()) << read.problems.front();
        return read.data;
    }
    static BackgroundDataSave Background(int id, const std::string& picture)
    {
        BackgroundDataSave bg;
        bg.m_id = id;
        bg.m_unlockType = UnlockType::Songs;
        bg.m_songUnlock = 2;
        bg.m_bgData.m_id = id;
        bg.m_bgData.m_spriteButton = picture;
        // The name carries the id, so a test can recognise whose scenery it got: id 3 gives
        // "Scenery3". The prefab builds nothing.
        bg.m_bgData.m_bgInGame = engine::Prefab("Scenery" + std::to_string(id), [](engine::GameObject&) {});
        return bg;
    }
    BackgroundData* MakeBackgrounds(std::vector<BackgroundDataSave> list)
    {
        // The list is filled while waking is deferred, so the component wakes with its backgrounds
        // already in place.
        engine::DeferAwake defer;
        auto* config = engine::GameObject::Create("BackgroundData")->AddComponent<BackgroundData>();
        config->m_listBG = std::move(list);
        return config;
    }
};
} // namespace

TEST_F(UserDataManagerTest, FirstLaunchSeedsOneRecordPerCatalogueSongInOrder)
{
    // The ids are deliberately out of order, so that sorted records would be told apart from
    // records in catalogue order.
    MakeCatalogue({Song(3, false), Song(1, true), Song(2, false)});
    UserDataManager* store = MakeStore();

    ASSERT_NE(store->m_userData, nullptr);
    const UserData saved = StoredDocument();
    EXPECT_EQ(SavedIds(saved), (std::vector<int>{3, 1, 2}));
    // The unlock state of a new record comes from the catalogue's configuration, where only song 1
    // is unlocked.
    EXPECT_EQ((std::vector<bool>{saved.m_listSongDataSave[0].m_isUnlock, saved.m_listSongDataSave[1].m_isUnlock,
                                 saved.m_listSongDataSave[2].m_isUnlock}),
              (std::vector<bool>{false, true, false}));
    EXPECT_EQ(saved.m_gem, 1000);
    EXPECT_TRUE(saved.m_music && saved.m_sound && saved.m_tutorial && saved.m_vibration);
    EXPECT_EQ(saved.m_songIndex, 0);
    EXPECT_TRUE(saved.m_listBackgroundSave.empty());
    // A first launch writes the fresh document to the log as an error line.
    EXPECT_EQ(CountLines(errors, Stored()), 1);
}

// Existing records keep their place and progress when the catalogue changes. Song 3 has left the
// catalogue but keeps its record, and song 4 goes to the end although the catalogue lists it
// second.
TEST_F(UserDataManagerTest, ALaterLaunchAppendsNewCatalogueSongsAndKeepsProgress)
{
    MakeCatalogue({Song(1, true), Song(2, false), Song(3, false)});
    MakeStore()->UpdateCompleteSong(2);
    EndLaunch();

    // The fourth song comes in the middle of the catalogue, a song has left: records are appended only.
    MakeCatalogue({Song(1, true), Song(4, true), Song(2, false)});
    UserDataManager* store = MakeStore();
    EXPECT_EQ(SavedIds(*store->m_userData), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(SavedIds(StoredDocument()), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(store->GetSongDataSaveByID(2)->m_isCompleted);
    // The new record takes its unlock state from the catalogue, just as on a first launch.
    EXPECT_TRUE(store->GetSongDataSaveByID(4)->m_isUnlock);
    EXPECT_EQ(CountLines(lines, "{\"m_playerLevel\""), 1) << "a later launch logs the stored text as information";
}

TEST_F(UserDataManagerTest, ALaunchWithAnUnchangedCatalogueStillSaves)
{
    MakeCatalogue({Song(1, true)});
    MakeStore();
    EndLaunch();
    // The same document with spaces: only a save rewrites it compactly.
    const std::string spaced = "{ " + Stored().substr(1);
    // The altered text differs from the saved one by a single space after the opening brace, so it
    // is still a valid document with the same content.
    ASSERT_TRUE(PlayerPrefs::SetString("SpindleRushData", spaced));

    MakeCatalogue({Song(1, true)});
    MakeStore();
    EXPECT_NE(Stored(), spaced);
    // In the spaced text this character is the space; a quote shows that the text was written
    // anew.
    EXPECT_EQ(Stored()[1], '"');
}

// Compares the complete text, so a key that is renamed, moved, added or dropped fails here, as
// does a changed default.
TEST_F(UserDataManagerTest, TheSavedTextHasTheFixedKeyOrderAndNoWhitespace)
{
    SongData song = Song(7, true);
    song.m_SongDataConfig.m_songName = "Polar Sprint";
    // The quotes in the name must come out escaped, or the stored text would no longer be valid
    // JSON.
    song.m_SongDataConfig.m_artistName = "DJ \"Frost\"";
    MakeCatalogue({song});
    // Without assets both references are written as number 0; the numbers of real ones vary by run.
    BackgroundDataSave bg = Background(2, "");
    bg.m_bgData.m_bgInGame = {};
    bg.m_selected = true;
    MakeBackgrounds({bg});
    UserDataManager* store = MakeStore();
    // The argument is a song id, not a position: the list has one record, and 7 selects it. The
    // score that follows goes to that record.
    store->ChangeSongIndex(7);
    store->UpdateScore(1234);

    // The first score of a song is its last and its best at once, hence 1234 twice. The unlock
    // type is written as a number, 4 for UnlockType::Songs.
    EXPECT_EQ(Stored(),
              "{\"m_playerLevel\":1,\"m_staminar\":10,\"m_gem\":1000,\"m_music\":true,\"m_sound\":true,"
              "\"m_tutorial\":true,\"m_vibration\":true,\"m_songIndex\":7,\"m_listSongDataSave\":[{\"m_name\":"
              "\"Song7_07\",\"m_songName\":\"Polar Sprint\",\"m_artistName\":\"DJ \\\"Frost\\\"\",\"m_id\":7,"
              "\"m_score\":1234,\"m_bestScore\":1234,\"m_isFavorite\":false,\"m_isUnlock\":true,"
              "\"m_isCompleted\":false,\"m_starRate\":0}],\"m_listBackgroundSave\":[{\"m_id\":2,\"m_unlocked\":false,"
              "\"m_selected\":true,\"m_unlockType\":4,\"m_gem\":0,\"m_levelUnlock\":0,\"m_songUnlock\":2,"
              "\"m_bgData\":{\"m_id\":2,\"m_spriteButton\":{\"instanceID\":0},\"m_bgInGame\":{\"instanceID\":0}}}]}");
}

TEST_F(UserDataManagerTest, ScoresAndStarsKeepTheBestAndEveryChangeSaves)
{
    MakeCatalogue({Song(1, true), Song(2, true)});
    UserDataManager* store = MakeStore();
    // Song 2 is the second record, so the checks below look at position 1 for the changed song and
    // position 0 for the untouched one.
    store->ChangeSongIndex(2);
    store->UpdateScore(800);
    store->UpdateStarRate(3);
    // A lower score replaces the last score but not the best: 800 and then 500 leave 500 and 800.
    // For stars only the best is kept, so 3 and then 1 leave 3.
    store->UpdateScore(500);
    store->UpdateStarRate(1);
    EXPECT_EQ(StoredDocument().m_listSongDataSave[1].m_score, 500);
    EXPECT_EQ(StoredDocument().m_listSongDataSave[1].m_bestScore, 800);
    EXPECT_EQ(StoredDocument().m_listSongDataSave[1].m_starRate, 3);
    EXPECT_EQ(StoredDocument().m_listSongDataSave[0].m_score, 0) << "only the current song changes";

    store->ToggleMusic();
    EXPECT_FALSE(StoredDocument().m_music);
    store->ToggleMusic();
    EXPECT_TRUE(StoredDocument().m_music);
    store->ToggleSound();
    store->ToggleVibration();
    EXPECT_FALSE(StoredDocument().m_sound);
    EXPECT_FALSE(StoredDocument().m_vibration);
}

// An unknown id gives a null pointer, so callers have to check the result before using it.
TEST_F(UserDataManagerTest, LookupsOfAbsentIdsAnswerNone)
{
    MakeCatalogue({Song(1, true)});
    MakeBackgrounds({Background(1, "a.png")});
    UserDataManager* store = MakeStore();
    EXPECT_EQ(store->GetSongDataSaveByID(9), nullptr);
    EXPECT_EQ(store->GetBackGroundDataSaveByID(9), nullptr);
    EXPECT_NE(store->GetBackGroundDataSaveByID(1), nullptr);
}

TEST_F(UserDataManagerTest, BackgroundsRunParallelToTheConfigurationAndOneIsSelected)
{
    MakeCatalogue({Song(1, true)});
    MakeBackgrounds({Background(1, "a.png"), Background(2, "b.png"), Background(3, "c.png")});
    UserDataManager* store = MakeStore();
    ASSERT_EQ(store->m_userData->m_listBackgroundSave.size(), 3u);
    store->UpdateSelectedBackGround(1);
    // Selecting 3 must also clear 1, since one background is selected at a time. Unlocking 2
    // afterwards leaves the selection alone.
    store->UpdateSelectedBackGround(3);
    store->UpdateUnlockBackGround(2);
    const UserData saved = StoredDocument();
    EXPECT_EQ((std::vector<bool>{saved.m_listBackgroundSave[0].m_selected, saved.m_listBackgroundSave[1].m_selected,
                                 saved.m_listBackgroundSave[2].m_selected}),
              (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(saved.m_listBackgroundSave[1].m_unlocked);
    EndLaunch();

    // After a restart the stored asset numbers mean nothing: the assets come from the configuration, the
    // state from the document, and a background added to the configuration is appended.
    MakeCatalogue({Song(1, true)});
    // The same ids come with other pictures, which shows where each value is from: "a2.png" can
    // only be the configuration's, while the selection and the unlocking were made in the previous
    // launch and can only be the document's.
    MakeBackgrounds(
        {Background(1, "a2.png"), Background(2, "b2.png"), Background(3, "c2.png"), Background(4, "d.png")});
    store = MakeStore();
    const std::vector<BackgroundDataSave>& loaded = store->m_userData->m_listBackgroundSave;
    ASSERT_EQ(loaded.size(), 4u);
    EXPECT_EQ(loaded[0].m_bgData.m_spriteButton, "a2.png");
    EXPECT_EQ(loaded[2].m_bgData.m_bgInGame.name(), "Scenery3");
    EXPECT_TRUE(loaded[2].m_selected);
    EXPECT_TRUE(loaded[1].m_unlocked);
    EXPECT_EQ(loaded[3].m_bgData.m_spriteButton, "d.png");

    // With a single background, selecting it leaves it selected.
    store->m_userData->m_listBackgroundSave.resize(1);
    // Cutting the list to one record dropped the selected third one, so the first is unselected
    // until this call.
    store->UpdateSelectedBackGround(1);
    EXPECT_TRUE(store->GetBackGroundDataSaveByID(1)->m_selected);
}

// The records are built from the catalogue, so without one there is nothing to store. m_userData
// stays null, an error is logged, and later changes must cope with the null and write nothing.
TEST_F(UserDataManagerTest, WithoutACatalogueAtFirstLaunchNoDocumentIsMade)
{
    UserDataManager* store = MakeStore();
    EXPECT_EQ(store->m_userData, nullptr);
    EXPECT_EQ(CountLines(errors, "Level Data Config not Init"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("SpindleRushData"));
    store->ToggleMusic(); // must not crash
    EXPECT_FALSE(PlayerPrefs::HasKey("SpindleRushData"));
}

TEST_F(UserDataManagerTest, AnUnreadableDocumentIsKeptAsideAndTheGameStartsFromDefaults)
{
    // The text breaks off in the middle of an object. Its gem count of 25 is not salvaged: the
    // whole document is replaced by defaults, and the original text is kept unchanged under
    // another key.
    const std::string damaged = "{\"m_playerLevel\":4,\"m_gem\":25";
    ASSERT_TRUE(PlayerPrefs::SetString("SpindleRushData", damaged));
    MakeCatalogue({Song(1, true), Song(2, false)});
    UserDataManager* store = MakeStore();

    ASSERT_NE(store->m_userData, nullptr);
    EXPECT_EQ(store->m_userData->m_gem, 1000);
    EXPECT_EQ(SavedIds(StoredDocument()), (std::vector<int>{1, 2}));
    ASSERT_FALSE(store->KeyOfUnreadableCopy().empty());
    EXPECT_EQ(PlayerPrefs::GetString(store->KeyOfUnreadableCopy()), damaged);
    // Matches only the beginning of the key; the full key is the one KeyOfUnreadableCopy returns.
    EXPECT_EQ(CountLines(errors, "The saved progress cannot be read; it was kept as \"SpindleRushData.unreadable-"), 1);
}

// Well-formed JSON with faulty entries is used as far as it goes. Each bad value falls back to its
// default, the good ones are kept, and the original is still put aside because the next save would
// lose what was not understood.
TEST_F(UserDataManagerTest, ADocumentWithMissingOrWrongKeysIsReadInPartAndKeptAside)
{
    const std::string partial =
        "{\"m_playerLevel\":4,\"m_music\":\"yes\",\"m_songIndex\":2,\"m_gem\":99999999999,\"m_extra\":1,"
        "\"m_listSongDataSave\":[{\"m_id\":2,\"m_bestScore\":700,\"m_isUnlock\":true},7]}";
    ASSERT_TRUE(PlayerPrefs::SetString("SpindleRushData", partial));
    MakeCatalogue({Song(1, true), Song(2, false)});
    UserDataManager* store = MakeStore();

    const UserData& data = *store->m_userData;
    EXPECT_EQ(data.m_playerLevel, 4);
    EXPECT_EQ(data.m_songIndex, 2);
    EXPECT_TRUE(data.m_music) << "a value of the wrong type starts from its default";
    EXPECT_EQ(data.m_gem, 1000) << "a number beyond 32 bits starts from its default";
    // The record of song 2 is kept, the entry 7 is skipped because it is not an object, and song 1
    // is then appended from the catalogue.
    EXPECT_EQ(SavedIds(data), (std::vector<int>{2, 1}));
    EXPECT_EQ(store->GetSongDataSaveByID(2)->m_bestScore, 700);
    EXPECT_TRUE(store->GetSongDataSaveByID(2)->m_isUnlock);
    EXPECT_EQ(PlayerPrefs::GetString(store->KeyOfUnreadableCopy()), partial);
    // Every problem is logged once with its path, so an entry of a list is named by its position,
    // counted from 0.
    for (const char* problem : {"m_music is not true or false", "m_gem is not a 32-bit integer",
                                "m_staminar is missing", "m_extra is not a key of this record",
                                "m_listSongDataSave[0].m_name is missing", "m_listSongDataSave[1] is not an object"})
        EXPECT_EQ(CountLines(lines, problem), 1) << problem;
}

TEST_F(UserDataManagerTest, ADocumentStoredUnderAnotherTypeIsKeptAsideWithItsValue)
{
    ASSERT_TRUE(PlayerPrefs::SetFloat("SpindleRushData", 4.5f));
    MakeCatalogue({Song(1, true)});
    UserDataManager* store = MakeStore();

    EXPECT_EQ(store->m_userData->m_gem, 1000);
    ASSERT_FALSE(store->KeyOfUnreadableCopy().empty());
    // The copy keeps the float type instead of being turned into text. 4.5 has an exact binary
    // form, so comparing for equality is sound.
    EXPECT_EQ(PlayerPrefs::GetFloat(store->KeyOfUnreadableCopy()), 4.5f);
}

TEST_F(UserDataManagerTest, TheEndOfARunLandsInOneWrite)
{
    MakeCatalogue({Song(1, true)});
    UserDataManager* store = MakeStore();
    store->ChangeSongIndex(1);
    // Taken after ChangeSongIndex, which saves on its own, so that any difference later comes from
    // the grouped changes.
    const std::string before = Stored();

    // From here until CommitChanges, changes stay in memory and the stored text is untouched. That
    // keeps a run's completion, score and stars together, so the store never holds only some of
    // them.
    store->BeginChanges();
    store->UpdateCompleteSong(1);
    store->UpdateScore(425);
    EXPECT_EQ(Stored(), before) << "nothing is written before the last of the three";
    store->UpdateStarRate(2);
    store->CommitChanges();

    const UserData stored = StoredDocument();
    const SongDataSave& saved = stored.m_listSongDataSave[0];
    EXPECT_TRUE(saved.m_isCompleted);
    EXPECT_EQ(saved.m_bestScore, 425);
    EXPECT_EQ(saved.m_starRate, 2);
    store->ToggleMusic();
    EXPECT_FALSE(StoredDocument().m_music) << "saves after the group are written at once again";
}

TEST_F(UserDataManagerTest, ASaveThatDoesNotReachTheDiskIsToldOnce)
{
    MakeCatalogue({Song(1, true)});
    UserDataManager* store = MakeStore();
    EXPECT_EQ(store->TakeSaveProblemNotice(), "");
    // A store that cannot be written works in memory: a regular file stands where its folder should be.
    std::ofstream(temp / "blocked") << "x";
    // The file is already closed and in place, as the stream that wrote it lived only for its own
    // statement. Opening the settings beneath it cannot create a folder there, so later writes
    // fail.
    PlayerPrefs::Open(temp / "blocked");
    store->UpdateScore(425);
    store->ToggleMusic();
    // Two changes were made on the unwritable store, yet one notice and one error line are
    // expected. Taking the notice clears it, so the second call returns an empty text.
    EXPECT_EQ(store->TakeSaveProblemNotice(), UserDataManager::SAVE_PROBLEM_MESSAGE);
    EXPECT_EQ(store->TakeSaveProblemNotice(), "");
    EXPECT_EQ(store->GetSongDataSaveByID(1)->m_bestScore, 0) << "song 1 is not the current song";
    EXPECT_EQ(CountLines(errors, "The progress did not reach the disk"), 1);
}
